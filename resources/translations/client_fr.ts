<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountSettings</name>
    <message>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Masquer le PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Afficher le PIN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your password is managed outside the telephone system and cannot be changed here.</source>
        <translation>Votre mot de passe est géré en dehors du standard téléphonique et ne peut pas être modifié ici.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>Répétez le nouveau mot de passe</translation>
    </message>
    <message>
        <source>At least 8 and at most 49 characters.</source>
        <translation>Au moins 8 et au plus 49 caractères.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Your calls are redirected to %1.</source>
        <translation>Vos appels sont renvoyés vers %1.</translation>
    </message>
    <message>
        <source>Your calls are not redirected.</source>
        <translation>Vos appels ne sont pas renvoyés.</translation>
    </message>
    <message>
        <source>Change call redirection</source>
        <translation>Modifier le renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
</context>
<context>
    <name>ActionPopup</name>
    <message>
        <source>Please set a name for the action, at least 3 characters</source>
        <translation>Veuillez donner un nom à l&apos;action, d&apos;au moins 3 caractères.</translation>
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
        <source>Toggle favorite action</source>
        <translation>Basculer l&apos;action en favori</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Au moins une action doit être un favori.</translation>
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
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>App parameters</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>This URL is invalid</source>
        <translation>Cette URL n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Action icon</source>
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
        <translation>à l&apos;acceptation</translation>
    </message>
    <message>
        <source>on hangup</source>
        <translation>au raccrochage</translation>
    </message>
    <message>
        <source>Really delete %1?</source>
        <translation>Supprimer vraiment %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Choisir un programme</translation>
    </message>
</context>
<context>
    <name>ActionSettings</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Add action</source>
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
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.</source>
        <translation>Ouvrir une application externe lors de certains événements. Saisissez le chemin de l&apos;application ou une URL HTTP (GET). Vous pouvez utiliser ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} ou ${ZKC_SKILL-X} comme paramètres.</translation>
    </message>
    <message>
        <source>Configured actions</source>
        <translation>Actions configurées</translation>
    </message>
    <message>
        <source>No actions yet</source>
        <translation>Aucune action pour l&apos;instant</translation>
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
        <source>Toggle favorite action</source>
        <translation>Basculer l&apos;action en favori</translation>
    </message>
    <message>
        <source>At least one action needs to be favorite</source>
        <translation>Au moins une action doit être un favori.</translation>
    </message>
    <message>
        <source>Really reset actions?</source>
        <translation>Réinitialiser vraiment les actions&#xa0;?</translation>
    </message>
    <message>
        <source>You are about to delete all your actions. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de supprimer toutes vos actions. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Really delete action?</source>
        <translation>Supprimer vraiment l&apos;action&#xa0;?</translation>
    </message>
    <message>
        <source>You are about to delete action &lt;b&gt;%1&lt;/b&gt;. Do you really want to continue?</source>
        <translation>Vous êtes sur le point de supprimer l&apos;action &lt;b&gt;%1&lt;/b&gt;. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Import actions</source>
        <translation>Importer des actions</translation>
    </message>
    <message>
        <source>Json files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Export actions</source>
        <translation>Exporter les actions</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>The address book shows the contacts of vCard files, exported from the address book of this desktop, beside the PBX&apos;s phonebooks, and names the callers it knows.</source>
        <translation>Le carnet d&apos;adresses affiche les contacts de fichiers vCard, exportés depuis le carnet d&apos;adresses de cet ordinateur, à côté des annuaires du standard téléphonique, et nomme les appelants qu&apos;il connaît.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>AddressBookSettings</name>
    <message>
        <source>Show the address book in the phonebooks</source>
        <translation>Afficher le carnet d&apos;adresses dans les annuaires</translation>
    </message>
    <message>
        <source>vCard file or folder</source>
        <translation>Fichier ou dossier vCard</translation>
    </message>
    <message>
        <source>No address book chosen</source>
        <translation>Aucun carnet d&apos;adresses choisi</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Choose a vCard file</source>
        <translation>Choisir un fichier vCard</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a folder of vCard files</source>
        <translation>Choisir un dossier de fichiers vCard</translation>
    </message>
    <message>
        <source>Address book settings are blocked while importing is in progress</source>
        <translation>Les paramètres du carnet d&apos;adresses sont bloqués pendant l&apos;importation.</translation>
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
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Remote desktop mode (no video on this computer)</source>
        <translation>Mode bureau à distance (pas de vidéo sur cet ordinateur)</translation>
    </message>
    <message>
        <source>Renderer mode</source>
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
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
        <translation>OpenGL logiciel</translation>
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
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown</source>
        <translation>Le mode est défini par la variable d&apos;environnement QV_RENDERER_MODE. Veuillez la supprimer pour pouvoir changer de mode dans la liste.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Create support information</source>
        <translation>Créer les informations de support</translation>
    </message>
    <message>
        <source>A zip file with the log and system information for the support team, without passwords or databases, in the download folder.</source>
        <translation>Un fichier zip contenant le journal et les informations système pour l&apos;équipe de support, sans mots de passe ni bases de données, dans le dossier de téléchargement.</translation>
    </message>
    <message>
        <source>Choose a folder for the support information</source>
        <translation>Choisir un dossier pour les informations de support</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPanel</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Quoi de neuf&#xa0;?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>No announcements yet.</source>
        <translation>Aucune annonce pour l&apos;instant.</translation>
    </message>
    <message>
        <source>All announcements</source>
        <translation>Toutes les annonces</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Like the system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Like the system (not available)</source>
        <translation>Comme le système (non disponible)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>AudioDeviceSelector</name>
    <message>
        <source>No device</source>
        <translation>Aucun appareil</translation>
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
    <name>AudioSettings</name>
    <message>
        <source>Something went wrong with playing the tone.</source>
        <translation>Un problème est survenu lors de la lecture de la tonalité.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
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
        <source>Ringtone speaker</source>
        <translation>Haut-parleur de la sonnerie</translation>
    </message>
    <message>
        <source>Handsfree microphone</source>
        <translation>Microphone mains libres</translation>
    </message>
    <message>
        <source>Handsfree speaker</source>
        <translation>Haut-parleur mains libres</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <source>Different ringtones for internal, external, doorbell and team calls</source>
        <translation>Des sonneries différentes pour les appels internes, externes, de portier vidéo et d&apos;équipe</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Appels internes</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Appels externes</translation>
    </message>
    <message>
        <source>Doorbell calls</source>
        <translation>Appels du portier vidéo</translation>
    </message>
    <message>
        <source>Team calls</source>
        <translation>Appels d&apos;équipe</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Son de notification</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Rescan audio devices</source>
        <translation>Rechercher à nouveau les appareils audio</translation>
    </message>
</context>
<context>
    <name>AuthBrowser</name>
    <message>
        <source>Continue the sign-in in your web browser. This window takes over once you have signed in.</source>
        <translation>Poursuivez la connexion dans votre navigateur web. Cette fenêtre prend le relais une fois que vous êtes connecté.</translation>
    </message>
    <message>
        <source>Open the sign-in page again</source>
        <translation>Rouvrir la page de connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AuthChooseInstance</name>
    <message>
        <source>Your account has access to several telephone systems. Choose the one to sign in to.</source>
        <translation>Votre compte a accès à plusieurs standards téléphoniques. Choisissez celui auquel vous connecter.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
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
        <source>The sign-in did not complete. Check your network connection and try again.</source>
        <translation>La connexion n&apos;a pas abouti. Vérifiez votre connexion réseau et réessayez.</translation>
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
        <source>This account does not belong to the telephone system this client is set up for. To use it, reset the client: its local data (chats, history, settings) are deleted.</source>
        <translation>Ce compte n&apos;appartient pas au standard téléphonique pour lequel ce client est configuré. Pour l&apos;utiliser, réinitialisez le client&#xa0;: ses données locales (discussions, historique, paramètres) seront supprimées.</translation>
    </message>
    <message>
        <source>Reset client</source>
        <translation>Réinitialiser le client</translation>
    </message>
</context>
<context>
    <name>AuthInvalid</name>
    <message>
        <source>Your sign-in has expired or was revoked. Please sign in again.</source>
        <translation>Votre connexion a expiré ou a été révoquée. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>AuthNoInstance</name>
    <message>
        <source>Your account has no access to a telephone system. Ask your administrator, or sign in with another account.</source>
        <translation>Votre compte n&apos;a accès à aucun standard téléphonique. Adressez-vous à votre administrateur ou connectez-vous avec un autre compte.</translation>
    </message>
    <message>
        <source>Sign in with another account</source>
        <translation>Se connecter avec un autre compte</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
</context>
<context>
    <name>AuthProxySettings</name>
    <message>
        <source>Enter the proxy server of your network, or leave the server empty to connect directly.</source>
        <translation>Saisissez le serveur proxy de votre réseau, ou laissez le serveur vide pour vous connecter directement.</translation>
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
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>BlfSetEditorPopup</name>
    <message>
        <source>Unset</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>BLF key</source>
        <translation>Touche BLF</translation>
    </message>
    <message>
        <source>Quvera menu key</source>
        <translation>Touche de menu Quvera</translation>
    </message>
    <message>
        <source>Url key</source>
        <translation>Touche URL</translation>
    </message>
    <message>
        <source>Contact key</source>
        <translation>Touche de contact</translation>
    </message>
    <message>
        <source>Team key</source>
        <translation>Touche d&apos;équipe</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Data changed, you need to save!</source>
        <translation>Les données ont changé, vous devez enregistrer&#xa0;!</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Ajouter une touche</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Really reset phone BLF?</source>
        <translation>Réinitialiser vraiment le champ de supervision (BLF) du téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>Save and apply</source>
        <translation>Enregistrer et appliquer</translation>
    </message>
</context>
<context>
    <name>CallNotePopup</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Note on the call with %1</source>
        <translation>Note sur l&apos;appel avec %1</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Écrire une note</translation>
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
    <name>CallNotification</name>
    <message>
        <source>Active team call (%1)</source>
        <translation>Appel d&apos;équipe actif (%1)</translation>
    </message>
    <message>
        <source>Active forwarded call (%1)</source>
        <translation>Appel renvoyé actif (%1)</translation>
    </message>
    <message>
        <source>Active call (%1)</source>
        <translation>Appel actif (%1)</translation>
    </message>
    <message>
        <source>Team call on hold (%1)</source>
        <translation>Appel d&apos;équipe en attente (%1)</translation>
    </message>
    <message>
        <source>Forwarded call on hold (%1)</source>
        <translation>Appel renvoyé en attente (%1)</translation>
    </message>
    <message>
        <source>Call on hold (%1)</source>
        <translation>Appel en attente (%1)</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>Waiting call</source>
        <translation>Appel en attente</translation>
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
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <source>Resume the call</source>
        <translation>Reprendre l&apos;appel</translation>
    </message>
    <message>
        <source>Hold the call</source>
        <translation>Mettre l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Raccrocher et accepter</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Raccrocher et accepter l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Mettre en attente et accepter l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Accepter l&apos;appel</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Raccrocher l&apos;appel</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>Calling…</source>
        <translation>Appel en cours…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>En conférence</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Connect with %1</source>
        <translation>Mettre en relation avec %1</translation>
    </message>
    <message>
        <source>Switch device</source>
        <translation>Changer d&apos;appareil</translation>
    </message>
    <message>
        <source>Swap calls</source>
        <translation>Permuter les appels</translation>
    </message>
    <message>
        <source>Save to phonebook</source>
        <translation>Enregistrer dans l&apos;annuaire</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer l&apos;appel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <source>Transfer to</source>
        <translation>Transférer à</translation>
    </message>
    <message>
        <source>Transfer both</source>
        <translation>Transférer les deux</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Enter a number or extension</source>
        <translation>Saisissez un numéro ou un poste</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Call the voicemail box</source>
        <translation>Appeler la messagerie vocale</translation>
    </message>
    <message>
        <source>Send a fax</source>
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>Can&apos;t send the fax: you&apos;re offline.</source>
        <translation>Impossible d&apos;envoyer le fax&#xa0;: vous êtes hors ligne.</translation>
    </message>
    <message>
        <source>All routes</source>
        <translation>Toutes les routes</translation>
    </message>
    <message>
        <source>Phone keys</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Calls go out from %1</source>
        <translation>Les appels sortent depuis %1</translation>
    </message>
    <message>
        <source>No phone selected</source>
        <translation>Aucun téléphone sélectionné</translation>
    </message>
    <message>
        <source>Other calls</source>
        <translation>Autres appels</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Aucun appel</translation>
    </message>
    <message>
        <source>Calls to pick up</source>
        <translation>Appels à intercepter</translation>
    </message>
    <message>
        <source>%1 calls %2 via %3</source>
        <translation>%1 appelle %2 via %3</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 appelle %2</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Intercepter</translation>
    </message>
</context>
<context>
    <name>CallbackNotification</name>
    <message>
        <source>Callback</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>%1 (%2) is now available</source>
        <translation>%1 (%2) est maintenant disponible.</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Lancer l&apos;appel</translation>
    </message>
</context>
<context>
    <name>ChangeFollowMeAction</name>
    <message>
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Le standard téléphonique ne vous permet pas de modifier cet appareil.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Appels internes</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Appels externes</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Appels de file d&apos;attente</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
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
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Search names and messages</source>
        <translation>Rechercher des noms et des messages</translation>
    </message>
    <message>
        <source>No chat matches the search.</source>
        <translation>Aucune discussion ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>No chats yet. Start one from Contacts.</source>
        <translation>Aucune discussion pour l&apos;instant. Lancez-en une depuis Contacts.</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Message text is too long, max %1 characters!</source>
        <translation>Le message est trop long, %1 caractères au maximum&#xa0;!</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Type a message ...</source>
        <translation>Saisissez un message…</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
</context>
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n message non lu. Choisissez une discussion dans la liste pour le lire.</numerusform>
            <numerusform>%n messages non lus. Choisissez une discussion dans la liste pour les lire.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a chat from the list, or start one from Contacts.</source>
        <translation>Choisissez une discussion dans la liste, ou lancez-en une depuis Contacts.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
</context>
<context>
    <name>ClientInitializationPane</name>
    <message>
        <source>Preparing the local data</source>
        <translation>Préparation des données locales</translation>
    </message>
</context>
<context>
    <name>ClientSynchronizationPane</name>
    <message>
        <source>Synchronising with the server</source>
        <translation>Synchronisation avec le serveur</translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conférence avec %n participant</numerusform>
            <numerusform>Conférence avec %n participants</numerusform>
        </translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Raccrocher la conférence</translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conférence avec %n participant</numerusform>
            <numerusform>Conférence avec %n participants</numerusform>
        </translation>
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
        <source>Hangup the conference</source>
        <translation>Raccrocher la conférence</translation>
    </message>
</context>
<context>
    <name>ConfigureProfile</name>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Le profil n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The profile was not saved.</source>
        <translation>Le profil n&apos;a pas été enregistré.</translation>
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
</context>
<context>
    <name>ConfigureProfileAction</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ConfigureProfileTimeTrigger</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Time trigger</source>
        <translation>Déclencheur horaire</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Du lundi au vendredi</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>(%1 local)</source>
        <translation>(%1 heure locale)</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuseau horaire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorToast</name>
    <message>
        <source>Retry login</source>
        <translation>Réessayer la connexion</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>ConversationView</name>
    <message>
        <source>Insert emoji</source>
        <translation>Insérer un emoji</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Distribué</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Paramètres du groupe</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Ce message a été supprimé</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>%1
Click to take yours back</source>
        <translation>%1
Cliquez pour retirer la vôtre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Not sent yet: goes out once the client is online</source>
        <translation>Pas encore envoyé&#xa0;: part dès que le client est en ligne</translation>
    </message>
    <message>
        <source>More reactions</source>
        <translation>Plus de réactions</translation>
    </message>
    <message>
        <source>%1 is typing …</source>
        <translation>%1 est en train d&apos;écrire…</translation>
    </message>
    <message>
        <source>%1 are typing …</source>
        <translation>%1 sont en train d&apos;écrire…</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Aucun message pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>DebugModeToast</name>
    <message>
        <source>Create support information</source>
        <translation>Créer les informations de support</translation>
    </message>
</context>
<context>
    <name>DeviceChooser</name>
    <message>
        <source>No device selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>The device that places your calls</source>
        <translation>L&apos;appareil qui passe vos appels</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Selected device</source>
        <translation>Appareil sélectionné</translation>
    </message>
    <message>
        <source>Calls are placed on: %1</source>
        <translation>Les appels sont passés sur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Softphone</source>
        <translation>Softphone</translation>
    </message>
    <message>
        <source>Registered with the PBX</source>
        <translation>Enregistré auprès du standard téléphonique</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Non enregistré</translation>
    </message>
</context>
<context>
    <name>DoorbellNotification</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Portier vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Ouvrir la porte</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Open the door intercom&apos;s video in a window of its own</source>
        <translation>Ouvrir la vidéo du portier vidéo dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>Accept the call</source>
        <translation>Accepter l&apos;appel</translation>
    </message>
    <message>
        <source>Hangup call</source>
        <translation>Raccrocher l&apos;appel</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>La porte a été ouverte.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>La porte n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>DoorbellPanel</name>
    <message>
        <source>Doorbell: %1</source>
        <translation>Portier vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Show the door&apos;s camera</source>
        <translation>Afficher la caméra de la porte</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Ouvrir la porte</translation>
    </message>
    <message>
        <source>The door was opened.</source>
        <translation>La porte a été ouverte.</translation>
    </message>
    <message>
        <source>The door could not be opened.</source>
        <translation>La porte n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Recently used</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>Smileys &amp; people</source>
        <translation>Smileys et personnes</translation>
    </message>
    <message>
        <source>Animals &amp; nature</source>
        <translation>Animaux et nature</translation>
    </message>
    <message>
        <source>Food &amp; drink</source>
        <translation>Nourriture et boissons</translation>
    </message>
    <message>
        <source>Travel &amp; places</source>
        <translation>Voyages et lieux</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Choose a skin tone</source>
        <translation>Choisir un teint</translation>
    </message>
    <message>
        <source>The emoji you use show here.</source>
        <translation>Les emoji que vous utilisez s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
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
        <translation>Sélectionnez une entrée</translation>
    </message>
    <message>
        <source>Call phone</source>
        <translation>Appeler le téléphone</translation>
    </message>
    <message>
        <source>Call mobile</source>
        <translation>Appeler le mobile</translation>
    </message>
    <message>
        <source>Call home</source>
        <translation>Appeler le domicile</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Envoyer un message WhatsApp à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy to private phonebook</source>
        <translation>Copier dans l&apos;annuaire privé</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>This entry is read-only.</source>
        <translation>Cette entrée est en lecture seule.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ExtensionSwitchDetails</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Switch log</source>
        <translation>Journal du commutateur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>switched on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Nobody has switched it yet</source>
        <translation>Personne ne l&apos;a encore basculé</translation>
    </message>
</context>
<context>
    <name>FaxFileDialog</name>
    <message>
        <source>Send a fax</source>
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>FaxReceivedNotification</name>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax reçu (%1)</translation>
    </message>
    <message>
        <source>Fax received</source>
        <translation>Fax reçu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the received fax</source>
        <translation>Ouvrir le fax reçu</translation>
    </message>
</context>
<context>
    <name>FileToast</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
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
        <translation>Aucun appareil ne sonne pour aucun appel.</translation>
    </message>
    <message>
        <source>Your devices ring for every kind of call.</source>
        <translation>Vos appareils sonnent pour tous les types d&apos;appels.</translation>
    </message>
    <message>
        <source>No devices in your current locations</source>
        <translation>Aucun appareil dans vos emplacements actuels</translation>
    </message>
    <message>
        <source>The PBX does not let you change this device.</source>
        <translation>Le standard téléphonique ne vous permet pas de modifier cet appareil.</translation>
    </message>
    <message>
        <source>Internal calls</source>
        <translation>Appels internes</translation>
    </message>
    <message>
        <source>External calls</source>
        <translation>Appels externes</translation>
    </message>
    <message>
        <source>Queue calls</source>
        <translation>Appels de file d&apos;attente</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sent to the PBX</source>
        <translation>Envoyé au standard téléphonique</translation>
    </message>
    <message>
        <source>No device rings for internal, external and queue calls.</source>
        <translation>Aucun appareil ne sonne pour les appels internes, externes et de file d&apos;attente.</translation>
    </message>
    <message>
        <source>No device rings for internal and external calls.</source>
        <translation>Aucun appareil ne sonne pour les appels internes et externes.</translation>
    </message>
    <message>
        <source>No device rings for internal and queue calls.</source>
        <translation>Aucun appareil ne sonne pour les appels internes et de file d&apos;attente.</translation>
    </message>
    <message>
        <source>No device rings for external and queue calls.</source>
        <translation>Aucun appareil ne sonne pour les appels externes et de file d&apos;attente.</translation>
    </message>
    <message>
        <source>No device rings for internal calls.</source>
        <translation>Aucun appareil ne sonne pour les appels internes.</translation>
    </message>
    <message>
        <source>No device rings for external calls.</source>
        <translation>Aucun appareil ne sonne pour les appels externes.</translation>
    </message>
    <message>
        <source>No device rings for queue calls.</source>
        <translation>Aucun appareil ne sonne pour les appels de file d&apos;attente.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Download folder not set!</source>
        <translation>Dossier de téléchargement non défini&#xa0;!</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Liste des contacts</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>par nom</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>par poste</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>par récence</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Away after</source>
        <translation>Absent après</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n minute sans activité</numerusform>
            <numerusform>%n minutes sans activité</numerusform>
        </translation>
    </message>
    <message>
        <source>This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.</source>
        <translation>Ce bureau n&apos;indique pas au client quand vous avez été actif pour la dernière fois&#xa0;: vous n&apos;apparaissez absent que lorsque l&apos;écran est verrouillé.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Afficher les paramètres avancés</translation>
    </message>
    <message>
        <source>Reduce scroll inertia</source>
        <translation>Réduire l&apos;inertie du défilement</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Choose download folder…</source>
        <translation>Choisir le dossier de téléchargement…</translation>
    </message>
</context>
<context>
    <name>GenericNotification</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show in client</source>
        <translation>Afficher dans le client</translation>
    </message>
</context>
<context>
    <name>GroupCallNotification</name>
    <message>
        <source>Group call</source>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 a lancé un appel de groupe dans %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nouvel appel de groupe lancé</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Rejoindre l&apos;appel de groupe</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Not muted</source>
        <translation>Non mis en sourdine</translation>
    </message>
    <message>
        <source>Mute for 8 hours</source>
        <translation>Mettre en sourdine pendant 8 heures</translation>
    </message>
    <message>
        <source>Mute for 1 week</source>
        <translation>Mettre en sourdine pendant 1 semaine</translation>
    </message>
    <message>
        <source>Mute for 1 month</source>
        <translation>Mettre en sourdine pendant 1 mois</translation>
    </message>
    <message>
        <source>Mute forever</source>
        <translation>Mettre en sourdine pour toujours</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Paramètres du groupe</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>En sourdine jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Find users</source>
        <translation>Rechercher des utilisateurs</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Hide users</source>
        <translation>Masquer les utilisateurs</translation>
    </message>
    <message>
        <source>Add participants</source>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>Add (%1)</source>
        <translation>Ajouter (%1)</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Quitter le groupe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Leave this group?</source>
        <translation>Quitter ce groupe&#xa0;?</translation>
    </message>
    <message>
        <source>You will no longer receive its messages.</source>
        <translation>Vous ne recevrez plus ses messages.</translation>
    </message>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Membres (%n choisi)</numerusform>
            <numerusform>Membres (%n choisis)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadsetPopup</name>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Enabling support</source>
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
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>HeadsetSettings</name>
    <message>
        <source>Not available on this computer</source>
        <translation>Non disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Not available: %1 does not answer</source>
        <translation>Non disponible&#xa0;: %1 ne répond pas</translation>
    </message>
    <message>
        <source>Auto: enabled when a device is attached</source>
        <translation>Automatique&#xa0;: activé lorsqu&apos;un appareil est branché</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Headsets answer, hold and end your softphone&apos;s calls with their buttons; the Busylight shows your colleagues whether you are on the phone.</source>
        <translation>Les casques acceptent, mettent en attente et terminent les appels de votre softphone avec leurs boutons&#xa0;; le Busylight montre à vos collègues si vous êtes au téléphone.</translation>
    </message>
    <message>
        <source>Select the softphone as your device to change the headset settings.</source>
        <translation>Sélectionnez le softphone comme appareil pour modifier les paramètres du casque.</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (actif)</translation>
    </message>
    <message>
        <source>%1 (inactive)</source>
        <translation>%1 (inactif)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Kuando ringtone</source>
        <translation>Sonnerie Kuando</translation>
    </message>
    <message>
        <source>Kuando ringtone volume</source>
        <translation>Volume de la sonnerie Kuando</translation>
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
    <name>JournalDetails</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Select an entry to see its details</source>
        <translation>Sélectionnez une entrée pour en voir les détails</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Ringing time</source>
        <translation>Durée de sonnerie</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Durée d&apos;attente</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>ID d&apos;appel</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Message vocal, %1 s, écouté</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Message vocal, %1 s, nouveau</translation>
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
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open in the default player</source>
        <translation>Ouvrir dans le lecteur par défaut</translation>
    </message>
    <message>
        <source>Mark as new</source>
        <translation>Marquer comme nouveau</translation>
    </message>
    <message>
        <source>Mark as heard</source>
        <translation>Marquer comme écouté</translation>
    </message>
    <message>
        <source>Received fax</source>
        <translation>Fax reçu</translation>
    </message>
    <message>
        <source>Download fax</source>
        <translation>Télécharger le fax</translation>
    </message>
    <message>
        <source>Call path</source>
        <translation>Parcours de l&apos;appel</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Recording %1, %2 s</source>
        <translation>Enregistrement %1, %2 s</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 wrote (%2)</source>
        <translation>%1 a écrit (%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Écrire une note</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>No labels</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Remove label</source>
        <translation>Retirer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Remove this label from the call?</source>
        <translation>Retirer cette étiquette de l&apos;appel&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>JournalFilter</name>
    <message>
        <source>Internal / external</source>
        <translation>Interne / externe</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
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
        <source>Accepted</source>
        <translation>Acceptés</translation>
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
        <source>Incoming</source>
        <translation>Entrants</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortants</translation>
    </message>
    <message>
        <source>System calls</source>
        <translation>Appels système</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Messages WhatsApp</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Teams:</source>
        <translation>Équipes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>JournalRow</name>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, heard</source>
        <translation>Message vocal, %1 s, écouté</translation>
    </message>
    <message>
        <source>Voicemail, %1 s, new</source>
        <translation>Message vocal, %1 s, nouveau</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n non lu</numerusform>
            <numerusform>%n non lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters (on)</source>
        <translation>Filtres (actifs)</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Calls (%1)</source>
        <translation>Appels (%1)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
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
        <translation>Rechercher un nom, un numéro, une étiquette ou une note</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lus</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Aucun appel</translation>
    </message>
</context>
<context>
    <name>KuandoPopup</name>
    <message>
        <source>Please configure your Kuando Busylight.</source>
        <translation>Veuillez configurer votre Kuando Busylight.</translation>
    </message>
</context>
<context>
    <name>KuandoRingtoneSettings</name>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume de la sonnerie</translation>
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
    <name>LabelPickerPopup</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>The PBX has no labels.</source>
        <translation>Le standard téléphonique n&apos;a aucune étiquette.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Can not save labels without values.</source>
        <translation>Impossible d&apos;enregistrer des étiquettes sans valeur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>LocationChooser</name>
    <message>
        <source>All…</source>
        <translation>Tous…</translation>
    </message>
    <message>
        <source>Choose location…</source>
        <translation>Choisir un emplacement…</translation>
    </message>
    <message>
        <source>Choose from all locations</source>
        <translation>Choisir parmi tous les emplacements</translation>
    </message>
</context>
<context>
    <name>LocationPickerPopup</name>
    <message>
        <source>Choose a location</source>
        <translation>Choisir un emplacement</translation>
    </message>
    <message>
        <source>Filter locations</source>
        <translation>Filtrer les emplacements</translation>
    </message>
    <message>
        <source>No locations</source>
        <translation>Aucun emplacement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LoginPane</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Can&apos;t send fax. No virtual fax device available.</source>
        <translation>Impossible d&apos;envoyer le fax. Aucun appareil de fax virtuel n&apos;est disponible.</translation>
    </message>
</context>
<context>
    <name>MissedCallNotification</name>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Message vocal (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Appel d&apos;équipe manqué (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Appel manqué (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Message vocal (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Appel d&apos;équipe manqué (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Appel manqué (%1)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Play voicemail</source>
        <translation>Écouter le message vocal</translation>
    </message>
    <message>
        <source>Call back the missed call</source>
        <translation>Rappeler l&apos;appel manqué</translation>
    </message>
</context>
<context>
    <name>MobileDevices</name>
    <message>
        <source>Mobile devices</source>
        <translation>Appareils mobiles</translation>
    </message>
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
        <source>Unpair device</source>
        <translation>Dissocier l&apos;appareil</translation>
    </message>
    <message>
        <source>Do you really want to unpair %1? The mobile app can no longer use it.</source>
        <translation>Voulez-vous vraiment dissocier %1&#xa0;? L&apos;application mobile ne pourra plus l&apos;utiliser.</translation>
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
    <name>MuteGroupAction</name>
    <message>
        <source>Mute</source>
        <translation>Sourdine</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Tous les groupes</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Presence profile</source>
        <translation>Profil de présence</translation>
    </message>
</context>
<context>
    <name>NoCredentials</name>
    <message>
        <source>Sign in with your quvera account. The sign-in page opens in your web browser.</source>
        <translation>Connectez-vous avec votre compte quvera. La page de connexion s&apos;ouvre dans votre navigateur web.</translation>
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
        <source>Notification settings</source>
        <translation>Paramètres des notifications</translation>
    </message>
    <message>
        <source>Native notifications Linux</source>
        <translation>Notifications natives Linux</translation>
    </message>
    <message>
        <source>Native notifications</source>
        <translation>Notifications natives</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m in a group call</source>
        <translation>Supprimer les notifications pendant un appel de groupe</translation>
    </message>
    <message>
        <source>Suppress notifications while I&apos;m sharing my screen</source>
        <translation>Supprimer les notifications pendant le partage de mon écran</translation>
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
        <translation>Pendant la sonnerie uniquement</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivées</translation>
    </message>
    <message>
        <source>Missed call notifications</source>
        <translation>Notifications d&apos;appels manqués</translation>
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
        <source>Other notifications</source>
        <translation>Autres notifications</translation>
    </message>
    <message>
        <source>Pickup notifications</source>
        <translation>Notifications d&apos;interception</translation>
    </message>
    <message>
        <source>Group call notifications</source>
        <translation>Notifications d&apos;appels de groupe</translation>
    </message>
    <message>
        <source>Incoming messages</source>
        <translation>Messages entrants</translation>
    </message>
    <message>
        <source>WhatsApp messages</source>
        <translation>Messages WhatsApp</translation>
    </message>
    <message>
        <source>Duration for incoming messages</source>
        <translation>Durée d&apos;affichage des messages entrants</translation>
    </message>
    <message>
        <source>Notification tone</source>
        <translation>Son de notification</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>OfflineToast</name>
    <message>
        <source>Try reconnect</source>
        <translation>Essayer de se reconnecter</translation>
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
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, vous avez accepté l&apos;appel en tant que %3. Veuillez sélectionner l&apos;identité ou la ligne réseau à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, vous avez appelé en tant que %3. Veuillez sélectionner l&apos;identité ou la ligne réseau à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, %3 a accepté l&apos;appel en tant que %4. Veuillez sélectionner l&apos;identité ou la ligne réseau à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.</source>
        <translation>Vous essayez d&apos;appeler %1 en tant que %2. À l&apos;origine, %3 a appelé en tant que %4. Veuillez sélectionner l&apos;identité ou la ligne réseau à utiliser pour l&apos;appel sortant.</translation>
    </message>
    <message>
        <source>Outbound-Routing for %1</source>
        <translation>Route sortante pour %1</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Start a call</source>
        <translation>Lancer un appel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OutboundRulesComboBox</name>
    <message>
        <source>My own line</source>
        <translation>Ma propre ligne</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Route sortante</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Still %1:%2 minutes valid</source>
        <translation>Encore valable %1:%2 minutes</translation>
    </message>
    <message>
        <source>Pairing not possible at the moment, please contact your administrator!</source>
        <translation>Association impossible pour le moment, veuillez contacter votre administrateur&#xa0;!</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <translation>Associer %1</translation>
    </message>
    <message>
        <source>Scan this code with the mobile app to use this telephone with your account.</source>
        <translation>Scannez ce code avec l&apos;application mobile pour utiliser ce téléphone avec votre compte.</translation>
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
        <source>%1 is paired</source>
        <translation>%1 est associé</translation>
    </message>
    <message>
        <source>The mobile app can now place and take your calls.</source>
        <translation>L&apos;application mobile peut désormais passer et recevoir vos appels.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message>
        <source>New PDF fax job</source>
        <translation>Nouvelle tâche de fax PDF</translation>
    </message>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>Envoi automatique du fax à %1 dans %n seconde</numerusform>
            <numerusform>Envoi automatique du fax à %1 dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Cancel the fax job</source>
        <translation>Annuler la tâche de fax</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show fax job in client</source>
        <translation>Afficher la tâche de fax dans le client</translation>
    </message>
</context>
<context>
    <name>PdfWatcherSettings</name>
    <message>
        <source>PDF watcher</source>
        <translation>Surveillance PDF</translation>
    </message>
    <message>
        <source>Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.</source>
        <translation>Tout fichier *.pdf placé dans ce dossier sera déplacé dans le sous-dossier Send une fois traité par le client, même si vous annulez la tâche de fax.</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Watched folder not set!</source>
        <translation>Dossier surveillé non défini&#xa0;!</translation>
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
        <source>Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least &apos;@@+FAX:(number)@@&apos; to extract the destination number. Additionally the job title can be extracted by setting &apos;@@+TAG:(jobTitle)@@&apos;.</source>
        <translation>Les champs de contrôle du fax peuvent être extraits automatiquement du fichier PDF détecté. Pour utiliser les champs de contrôle, le PDF doit contenir au moins «&#xa0;@@+FAX:(number)@@&#xa0;» pour extraire le numéro de destination. Le titre de la tâche peut en outre être extrait avec «&#xa0;@@+TAG:(jobTitle)@@&#xa0;».</translation>
    </message>
    <message>
        <source>Path to ghostscript executable</source>
        <translation>Chemin de l&apos;exécutable Ghostscript</translation>
    </message>
    <message>
        <source>Ghostscript path not set!</source>
        <translation>Chemin de Ghostscript non défini&#xa0;!</translation>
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
    <name>PhonebookView</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Send a WhatsApp message to: %1</source>
        <translation>Envoyer un message WhatsApp à&#xa0;: %1</translation>
    </message>
    <message>
        <source>This phonebook has no entries</source>
        <translation>Cet annuaire ne contient aucune entrée</translation>
    </message>
    <message>
        <source>There are no entries in the phonebook matching the filter</source>
        <translation>Aucune entrée de l&apos;annuaire ne correspond au filtre</translation>
    </message>
</context>
<context>
    <name>PickupNotification</name>
    <message>
        <source>Pick up call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Afficher toutes les étiquettes</translation>
    </message>
    <message>
        <source>Pickup the call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
</context>
<context>
    <name>PlaceholderPanel</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>When entering the profile</source>
        <translation>À l&apos;entrée dans le profil</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>À la sortie du profil</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>No actions</source>
        <translation>Aucune action</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Colour</source>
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
        <source>Others see the status icon of this profile</source>
        <translation>Les autres voient l&apos;icône de statut de ce profil</translation>
    </message>
    <message>
        <source>Resist triggers</source>
        <translation>Résister aux déclencheurs</translation>
    </message>
    <message>
        <source>Triggers of other profiles do not switch away from this profile</source>
        <translation>Les déclencheurs d&apos;autres profils ne quittent pas ce profil</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>The times of the profile&apos;s triggers are meant in this time zone.</source>
        <translation>Les heures des déclencheurs du profil s&apos;entendent dans ce fuseau horaire.</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Status text</source>
        <translation>Texte de statut</translation>
    </message>
    <message>
        <source>Set status text</source>
        <translation>Définir le texte de statut</translation>
    </message>
    <message>
        <source>Remove status text</source>
        <translation>Supprimer le texte de statut</translation>
    </message>
    <message>
        <source>Configure profiles</source>
        <translation>Configurer les profils</translation>
    </message>
</context>
<context>
    <name>ProfilePageFrame</name>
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
        <translation>Annuler vraiment&#xa0;?</translation>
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
    <name>ProfileSettings</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>No profiles</source>
        <translation>Aucun profil</translation>
    </message>
    <message>
        <source>This profile is set by the PBX</source>
        <translation>Ce profil est défini par le standard téléphonique</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Really delete profile?
%1</source>
        <translation>Supprimer vraiment le profil&#xa0;?
%1</translation>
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
    <name>ProfileTriggers</name>
    <message>
        <source>Switch into this profile</source>
        <translation>Passer à ce profil</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Ajouter un déclencheur</translation>
    </message>
    <message>
        <source>This profile resists triggers: while it is active, no trigger switches away from it.</source>
        <translation>Ce profil résiste aux déclencheurs&#xa0;: tant qu&apos;il est actif, aucun déclencheur ne le quitte.</translation>
    </message>
    <message>
        <source>No triggers</source>
        <translation>Aucun déclencheur</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy removed, connecting directly.</source>
        <translation>Proxy supprimé, connexion directe.</translation>
    </message>
    <message>
        <source>Proxy settings applied.</source>
        <translation>Paramètres du proxy appliqués.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enter the HTTP proxy of your network, or leave the server empty to connect directly.</source>
        <translation>Saisissez le proxy HTTP de votre réseau, ou laissez le serveur vide pour vous connecter directement.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Apply proxy settings</source>
        <translation>Appliquer les paramètres du proxy</translation>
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
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Message failed. We were unable to authenticate the app user.</source>
        <translation>Échec du message. Impossible d&apos;authentifier l&apos;utilisateur de l&apos;application.</translation>
    </message>
    <message>
        <source>Message failed. Cloud API message throughput has been reached.</source>
        <translation>Échec du message. Le débit de messages de l&apos;API Cloud a été atteint.</translation>
    </message>
    <message>
        <source>Message was not sent as part of an experiment.</source>
        <translation>Le message n&apos;a pas été envoyé dans le cadre d&apos;une expérimentation.</translation>
    </message>
    <message>
        <source>Message failed to send due to an unknown error.</source>
        <translation>L&apos;envoi du message a échoué en raison d&apos;une erreur inconnue.</translation>
    </message>
    <message>
        <source>Message failed. Permission is either not granted or has been removed.</source>
        <translation>Échec du message. L&apos;autorisation n&apos;a pas été accordée ou a été retirée.</translation>
    </message>
    <message>
        <source>Message failed. The request is missing a required parameter.</source>
        <translation>Échec du message. Il manque un paramètre obligatoire dans la requête.</translation>
    </message>
    <message>
        <source>Message failed. One or more parameter values are invalid.</source>
        <translation>Échec du message. Une ou plusieurs valeurs de paramètres ne sont pas valides.</translation>
    </message>
    <message>
        <source>Message failed. A WhatsApp service is temporarily unavailable.</source>
        <translation>Échec du message. Un service WhatsApp est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Unable to deliver message.</source>
        <translation>Impossible de distribuer le message.</translation>
    </message>
    <message>
        <source>Message failed. There was an error related to your payment method.</source>
        <translation>Échec du message. Une erreur liée à votre moyen de paiement s&apos;est produite.</translation>
    </message>
    <message>
        <source>Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.</source>
        <translation>L&apos;envoi du message a échoué car plus de 24 heures se sont écoulées depuis la dernière réponse du destinataire au numéro de l&apos;expéditeur. Veuillez utiliser un [modèle](do:openTemplateEditor) pour démarrer une nouvelle conversation.</translation>
    </message>
    <message>
        <source>Message failed to send because there are restrictions on how many messages can be sent from this phone number.</source>
        <translation>L&apos;envoi du message a échoué car le nombre de messages pouvant être envoyés depuis ce numéro de téléphone est limité.</translation>
    </message>
    <message>
        <source>This message was not delivered to maintain healthy ecosystem engagement.</source>
        <translation>Ce message n&apos;a pas été distribué afin de préserver un engagement sain dans l&apos;écosystème.</translation>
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
        <translation>Échec du message. Trop de messages ont été envoyés depuis le numéro de l&apos;expéditeur au même numéro de destinataire en peu de temps.</translation>
    </message>
    <message>
        <source>Message failed. Server is temporarily unavailable.</source>
        <translation>Échec du message. Le serveur est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Message failed to send because of an unknown error with your request parameters.</source>
        <translation>L&apos;envoi du message a échoué en raison d&apos;une erreur inconnue dans les paramètres de votre requête.</translation>
    </message>
    <message>
        <source>Message failed to send. Something went wrong, please contact your admin.</source>
        <translation>L&apos;envoi du message a échoué. Un problème est survenu, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>%1 hours %2 min %3 sec</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>a WhatsApp audio file may have at most %1, this one has %2</source>
        <translation>un fichier audio WhatsApp peut avoir au plus %1, celui-ci a %2</translation>
    </message>
    <message>
        <source>a WhatsApp document may have at most %1, this one has %2</source>
        <translation>un document WhatsApp peut avoir au plus %1, celui-ci a %2</translation>
    </message>
    <message>
        <source>a WhatsApp image may have at most %1, this one has %2</source>
        <translation>une image WhatsApp peut avoir au plus %1, celle-ci a %2</translation>
    </message>
    <message>
        <source>a WhatsApp video may have at most %1, this one has %2</source>
        <translation>une vidéo WhatsApp peut avoir au plus %1, celle-ci a %2</translation>
    </message>
    <message>
        <source>a WhatsApp sticker may have at most %1, this one has %2</source>
        <translation>un autocollant WhatsApp peut avoir au plus %1, celui-ci a %2</translation>
    </message>
    <message>
        <source>file does not exist or is not a regular file</source>
        <translation>le fichier n&apos;existe pas ou n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>unsupported media type for WhatsApp (%1)</source>
        <translation>type de média non pris en charge par WhatsApp (%1)</translation>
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
        <source>Republic of Kazakhstan</source>
        <translation>République du Kazakhstan</translation>
    </message>
    <message>
        <source>Abkhazia</source>
        <translation>Abkhazie</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Fédération de Russie</translation>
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
        <translation>Se connecter à</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
</context>
<context>
    <name>QueueLogoutAction</name>
    <message>
        <source>Logout from</source>
        <translation>Se déconnecter de</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
</context>
<context>
    <name>QueuePauseAction</name>
    <message>
        <source>Pause in</source>
        <translation>Pause dans</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
</context>
<context>
    <name>QueueUnpauseAction</name>
    <message>
        <source>Unpause in</source>
        <translation>Fin de pause dans</translation>
    </message>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
</context>
<context>
    <name>RedirectionSettings</name>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Échec du chargement des paramètres de renvoi d&apos;appel.</translation>
    </message>
    <message>
        <source>Failed to update redirection settings</source>
        <translation>Échec de la mise à jour des paramètres de renvoi d&apos;appel.</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Redirect my calls</source>
        <translation>Renvoyer mes appels</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Lorsque je suis injoignable</translation>
    </message>
    <message>
        <source>Redirect to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>%1 (when I can&apos;t be reached)</source>
        <translation>%1 (lorsque je suis injoignable)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>RequestPopup</name>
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
    <name>RestartToast</name>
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
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RingtoneSelector</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>RosterPane</name>
    <message>
        <source>by name</source>
        <translation>par nom</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>par poste</translation>
    </message>
    <message>
        <source>by recent</source>
        <translation>par récence</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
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
        <source>Unread messages</source>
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
        <translation>Portiers vidéo</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>New WhatsApp chat</source>
        <translation>Nouvelle discussion WhatsApp</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Tous les contacts</translation>
    </message>
    <message>
        <source>Tell me when available</source>
        <translation>Me prévenir lorsque disponible</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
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
        <translation>Historique (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archive des discussions (%1)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>No hits</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <source>Clear recent list</source>
        <translation>Effacer la liste récente</translation>
    </message>
    <message>
        <source>Failed to load some entries</source>
        <translation>Échec du chargement de certaines entrées</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Nothing opened from the search yet</source>
        <translation>Rien n&apos;a encore été ouvert depuis la recherche</translation>
    </message>
</context>
<context>
    <name>SelectOutboundRulePopup</name>
    <message>
        <source>Select an outbound rule</source>
        <translation>Sélectionner une route sortante</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Currently only the &apos;myself&apos; route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.</source>
        <translation>Actuellement, seule la route «&#xa0;myself&#xa0;» est disponible. Pour activer d&apos;autres options de routage, veuillez contacter votre administrateur système afin de configurer des lignes réseau ou d&apos;autres routes sortantes.</translation>
    </message>
    <message>
        <source>My own line</source>
        <translation>Ma propre ligne</translation>
    </message>
</context>
<context>
    <name>SelectProfileActionType</name>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>When entering the profile</source>
        <translation>À l&apos;entrée dans le profil</translation>
    </message>
    <message>
        <source>When leaving the profile</source>
        <translation>À la sortie du profil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SelectProfileTriggerType</name>
    <message>
        <source>Add trigger</source>
        <translation>Ajouter un déclencheur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Envoi automatique du fax %1 à %2 dans %n seconde</numerusform>
            <numerusform>Envoi automatique du fax %1 à %2 dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Envoi automatique du fax %1 à %2 dans %n seconde</numerusform>
            <numerusform>Envoi automatique du fax %1 à %2 dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>SendFaxView</name>
    <message>
        <source>Send a fax</source>
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Téléversement…</translation>
    </message>
    <message>
        <source>Fax job %1</source>
        <translation>Tâche de fax %1</translation>
    </message>
    <message>
        <source>No document chosen</source>
        <translation>Aucun document choisi</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Titre de la tâche</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>Enter fax number</source>
        <translation>Saisissez le numéro de fax</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send the fax</source>
        <translation>Envoyer le fax</translation>
    </message>
</context>
<context>
    <name>SendWhatsappPopup</name>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nouveau message WhatsApp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Sélectionner l&apos;équipe</translation>
    </message>
    <message>
        <source>Please select the team you want to write as</source>
        <translation>Veuillez sélectionner l&apos;équipe au nom de laquelle vous voulez écrire</translation>
    </message>
    <message>
        <source>Select recipient</source>
        <translation>Sélectionner le destinataire</translation>
    </message>
    <message>
        <source>Please select the target number you want to write to, number must be in international format like +49 or 0049</source>
        <translation>Veuillez sélectionner le numéro auquel vous voulez écrire&#xa0;; le numéro doit être au format international, comme +49 ou 0049</translation>
    </message>
    <message>
        <source>Enter number ...</source>
        <translation>Saisissez un numéro…</translation>
    </message>
    <message>
        <source>No entries found</source>
        <translation>Aucune entrée trouvée</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Choose template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Please select a template you want to use for the message</source>
        <translation>Veuillez sélectionner le modèle à utiliser pour le message</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Customize parameters</source>
        <translation>Personnaliser les paramètres</translation>
    </message>
    <message>
        <source>Placeholders</source>
        <translation>Espaces réservés</translation>
    </message>
    <message>
        <source>Adjust the placeholder to customize the template for your message</source>
        <translation>Ajustez les espaces réservés pour personnaliser le modèle de votre message</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>You have no team to be able to send WhatsApp messages with.</source>
        <translation>Vous n&apos;avez aucune équipe avec laquelle envoyer des messages WhatsApp.</translation>
    </message>
    <message>
        <source>The following message will be sent to your contact</source>
        <translation>Le message suivant sera envoyé à votre contact</translation>
    </message>
</context>
<context>
    <name>SetGsmModeAction</name>
    <message>
        <source>GSM mode</source>
        <translation>Mode GSM</translation>
    </message>
</context>
<context>
    <name>SetLocationAction</name>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Choose a location.</source>
        <translation>Choisissez un emplacement.</translation>
    </message>
</context>
<context>
    <name>SetOutboundRuleAction</name>
    <message>
        <source>My own line</source>
        <translation>Ma propre ligne</translation>
    </message>
    <message>
        <source>Outbound route</source>
        <translation>Route sortante</translation>
    </message>
    <message>
        <source>Choose a route</source>
        <translation>Choisir une route</translation>
    </message>
</context>
<context>
    <name>SetRedirectNumberAction</name>
    <message>
        <source>Redirect to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>When I can&apos;t be reached</source>
        <translation>Lorsque je suis injoignable</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Follow-me</source>
        <translation>Follow-me</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Headsets</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Call redirection</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>PDF watcher</source>
        <translation>Surveillance PDF</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Open contacts</source>
        <translation>Ouvrir les contacts</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Ouvrir l&apos;historique</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Ouvrir l&apos;annuaire</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Ouvrir la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Fermer la conversation en cours</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Passer en mode mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Passer en mode normal</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Passer en mode étendu</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Cliquer pour appeler</translation>
    </message>
    <message>
        <source>Smart off-hook</source>
        <translation>Décroché intelligent</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Press the keys...</source>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Smart Offhook, Show Window and Click to Dial work while the client&apos;s window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.</source>
        <translation>Décroché intelligent, Afficher la fenêtre et Cliquer pour appeler fonctionnent lorsque la fenêtre du client a le focus. Cliquer pour appeler compose le texte sélectionné, ou le texte copié si rien n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SipConnectionLostToastPopup</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reconnect now</source>
        <translation>Se reconnecter maintenant</translation>
    </message>
    <message>
        <source>Answer incoming calls here</source>
        <translation>Recevoir les appels entrants ici</translation>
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
        <translation>Recevoir les appels entrants ici</translation>
    </message>
</context>
<context>
    <name>StartFailureWindow</name>
    <message>
        <source>quvera Client</source>
        <translation>Client quvera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>What&apos;s new?</source>
        <translation>Quoi de neuf&#xa0;?</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Bienvenue, %1</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Search contacts, phonebook, history and chats</source>
        <translation>Rechercher dans les contacts, l&apos;annuaire, l&apos;historique et les discussions</translation>
    </message>
</context>
<context>
    <name>StoreFailedPane</name>
    <message>
        <source>The local data could not be opened or stored. Please restart the client.</source>
        <translation>Les données locales n&apos;ont pas pu être ouvertes ou enregistrées. Veuillez redémarrer le client.</translation>
    </message>
</context>
<context>
    <name>StoredPasswordField</name>
    <message>
        <source>Password stored</source>
        <translation>Mot de passe enregistré</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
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
        <translation>En pause</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Not a member</source>
        <translation>Non membre</translation>
    </message>
    <message>
        <source>Your teams</source>
        <translation>Vos équipes</translation>
    </message>
    <message>
        <source>You are in no team. A team opened from the contacts shows here.</source>
        <translation>Vous ne faites partie d&apos;aucune équipe. Une équipe ouverte depuis les contacts s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>You: paused (%1)</source>
        <translation>Vous&#xa0;: en pause (%1)</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>End pause</source>
        <translation>Terminer la pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Without a reason</source>
        <translation>Sans motif</translation>
    </message>
    <message>
        <source>Waiting calls</source>
        <translation>Appels en attente</translation>
    </message>
    <message>
        <source>Calls of the team</source>
        <translation>Appels de l&apos;équipe</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Waiting calls: %1</source>
        <translation>Appels en attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Intercepter</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Search name, number, label or note</source>
        <translation>Rechercher un nom, un numéro, une étiquette ou une note</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>No calls</source>
        <translation>Aucun appel</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Appels de l&apos;équipe&#xa0;: %n non lu</numerusform>
            <numerusform>Appels de l&apos;équipe&#xa0;: %n non lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Agents available: %1, paused: %2, logged out: %3</source>
        <translation>Agents disponibles&#xa0;: %1, en pause&#xa0;: %2, déconnectés&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>This desktop shows no tray: closing the window quits the client.</source>
        <translation>Ce bureau n&apos;affiche pas de zone de notification&#xa0;: fermer la fenêtre quitte le client.</translation>
    </message>
    <message>
        <source>Show the icon in the tray</source>
        <translation>Afficher l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Closing the window keeps the client running in the tray</source>
        <translation>Fermer la fenêtre laisse le client fonctionner dans la zone de notification</translation>
    </message>
    <message>
        <source>Start with the window hidden in the tray</source>
        <translation>Démarrer avec la fenêtre masquée dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>UnmuteGroupAction</name>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Tous les groupes</translation>
    </message>
</context>
<context>
    <name>UnsetLocationAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Cette action ne nécessite aucun paramètre.</translation>
    </message>
</context>
<context>
    <name>UnsetRedirectAction</name>
    <message>
        <source>This action needs no settings.</source>
        <translation>Cette action ne nécessite aucun paramètre.</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Checking the channel &quot;%1&quot;...</source>
        <translation>Vérification du canal «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>The update channel &quot;%1&quot; does not exist.</source>
        <translation>Le canal de mise à jour «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Une nouvelle version est disponible, veuillez redémarrer pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Installer les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Automatic updates are switched off for this installation.</source>
        <translation>Les mises à jour automatiques sont désactivées pour cette installation.</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>Current channel: %1</source>
        <translation>Canal actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Join the beta channel</source>
        <translation>Rejoindre le canal bêta</translation>
    </message>
    <message>
        <source>Back to stable</source>
        <translation>Revenir au canal stable</translation>
    </message>
    <message>
        <source>Other channel</source>
        <translation>Autre canal</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Changer</translation>
    </message>
</context>
<context>
    <name>VideoSettings</name>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>Votre image</translation>
    </message>
    <message>
        <source>Video background</source>
        <translation>Arrière-plan vidéo</translation>
    </message>
    <message>
        <source>What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.</source>
        <translation>Ce que la fenêtre vidéo montre derrière vous lorsque votre caméra fonctionne. Une modification prend effet à la prochaine ouverture de la fenêtre vidéo.</translation>
    </message>
    <message>
        <source>Choose picture…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.</source>
        <translation>JPEG, PNG ou une autre image&#xa0;; elle est enregistrée en plus petit, au plus 1920 pixels de large.</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Choisir une image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Close window?</source>
        <translation>Fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>All running screenshare or video sessions will stop. Continue to Close?</source>
        <translation>Toutes les sessions de partage d&apos;écran ou de vidéo en cours vont s&apos;arrêter. Continuer la fermeture&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WaitingCallPanel</name>
    <message>
        <source>Waiting call</source>
        <translation>Appel en attente</translation>
    </message>
    <message>
        <source>Hangup and accept</source>
        <translation>Raccrocher et accepter</translation>
    </message>
    <message>
        <source>Hangup and accept the waiting call</source>
        <translation>Raccrocher et accepter l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Hold and accept</source>
        <translation>Mettre en attente et accepter</translation>
    </message>
    <message>
        <source>Hold and accept the waiting call</source>
        <translation>Mettre en attente et accepter l&apos;appel en attente</translation>
    </message>
    <message>
        <source>Hangup the call</source>
        <translation>Raccrocher l&apos;appel</translation>
    </message>
</context>
<context>
    <name>WhatsappAssetPreview</name>
    <message>
        <source>Click to download and open file</source>
        <translation>Cliquez pour télécharger et ouvrir le fichier</translation>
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
        <translation>Impossible d&apos;envoyer la note tant que le client est hors ligne.</translation>
    </message>
    <message>
        <source>Note text is too long, max %1 characters!</source>
        <translation>Le texte de la note est trop long, %1 caractères au maximum&#xa0;!</translation>
    </message>
    <message>
        <source>No conversation chosen</source>
        <translation>Aucune conversation choisie</translation>
    </message>
    <message>
        <source>Choose a conversation in the list to read its messages and answer them.</source>
        <translation>Choisissez une conversation dans la liste pour lire ses messages et y répondre.</translation>
    </message>
    <message>
        <source>WhatsApp chat with %1</source>
        <translation>Discussion WhatsApp avec %1</translation>
    </message>
    <message>
        <source>Unhandled WhatsApp entry</source>
        <translation>Entrée WhatsApp non traitée</translation>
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
        <source>Latest message</source>
        <translation>Dernier message</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Close send files view</source>
        <translation>Fermer la vue d&apos;envoi de fichiers</translation>
    </message>
    <message>
        <source>Scroll down to bottom</source>
        <translation>Défiler jusqu&apos;en bas</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externe</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>interne</translation>
    </message>
    <message>
        <source>Write a new WhatsApp message ...</source>
        <translation>Écrire un nouveau message WhatsApp…</translation>
    </message>
    <message>
        <source>Create a new comment ...</source>
        <translation>Écrire un nouveau commentaire…</translation>
    </message>
    <message>
        <source>Insert emoji</source>
        <translation>Insérer un emoji</translation>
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
        <source>Drop file to send to %1</source>
        <translation>Déposez un fichier à envoyer à %1</translation>
    </message>
</context>
<context>
    <name>WhatsappNotification</name>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 a envoyé un message WhatsApp</translation>
    </message>
    <message>
        <source>New WhatsApp message</source>
        <translation>Nouveau message WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Ouvrir la discussion WhatsApp</translation>
    </message>
</context>
<context>
    <name>WrongCredentials</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>The user name or the password is not correct.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect.</translation>
    </message>
</context>
<context>
    <name>YealinkHeadsetDetails</name>
    <message>
        <source>Helper program: starting</source>
        <translation>Programme auxiliaire&#xa0;: démarrage</translation>
    </message>
    <message>
        <source>Helper program: running</source>
        <translation>Programme auxiliaire&#xa0;: en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Helper program: stopping</source>
        <translation>Programme auxiliaire&#xa0;: arrêt</translation>
    </message>
    <message>
        <source>Helper program: failed</source>
        <translation>Programme auxiliaire&#xa0;: échec</translation>
    </message>
    <message>
        <source>Helper program: not running</source>
        <translation>Programme auxiliaire&#xa0;: non démarré</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>country-name-by-prefix</name>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Soudan du Sud</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Côte d&apos;Ivoire</translation>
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
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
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
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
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
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>République du Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l&apos;océan Indien</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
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
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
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
        <translation>Comores</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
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
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatican</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernesey</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Île de Man</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Îles Malouines</translation>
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
        <translation>Salvador</translation>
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
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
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
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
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
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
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
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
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
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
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
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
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
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
</context>
<context>
    <name>data::AppAction</name>
    <message>
        <source>the program crashed</source>
        <translation>le programme a planté</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>le programme n&apos;a pas pu être démarré</translation>
    </message>
</context>
<context>
    <name>data::ApplePhonebook</name>
    <message>
        <source>Apple Contacts</source>
        <translation>Contacts Apple</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>data::ChatMessage</name>
    <message>
        <source>Participant %1 joined</source>
        <translation>Le participant %1 a rejoint le groupe</translation>
    </message>
    <message>
        <source>Participant %1 left</source>
        <translation>Le participant %1 a quitté le groupe</translation>
    </message>
    <message>
        <source>Unknown participant joined</source>
        <translation>Un participant inconnu a rejoint le groupe</translation>
    </message>
    <message>
        <source>Unknown participant left</source>
        <translation>Un participant inconnu a quitté le groupe</translation>
    </message>
</context>
<context>
    <name>data::Conversation</name>
    <message>
        <source>pasted.jpg</source>
        <translation>image-collee.jpg</translation>
    </message>
</context>
<context>
    <name>data::ExtensionSwitchLogEntry</name>
    <message>
        <source>Quvera System - Scheduler</source>
        <translation>Système Quvera - Planificateur</translation>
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
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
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
        <source>Sent a file</source>
        <translation>A envoyé un fichier</translation>
    </message>
    <message>
        <source>Sent an image</source>
        <translation>A envoyé une image</translation>
    </message>
    <message>
        <source>Quvera System - Call Recording</source>
        <translation>Système Quvera - Enregistrement d&apos;appel</translation>
    </message>
    <message>
        <source>Quvera System - Voicemail</source>
        <translation>Système Quvera - Messagerie vocale</translation>
    </message>
    <message>
        <source>Transcription in progress...</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>Ask your Administrator to activate AI transcription to receive automated text transcriptions</source>
        <translation>Demandez à votre administrateur d&apos;activer la transcription par IA pour recevoir des transcriptions automatiques en texte.</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqué</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Not reached</source>
        <translation>Non joint</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Répondu ailleurs</translation>
    </message>
    <message>
        <source>Picked up</source>
        <translation>Intercepté</translation>
    </message>
    <message>
        <source>%1 wrote at %2:
%3</source>
        <translation>%1 a écrit à %2&#xa0;:
%3</translation>
    </message>
    <message>
        <source>There are no labels yet</source>
        <translation>Aucune étiquette pour l&apos;instant</translation>
    </message>
    <message>
        <source>There are no notes yet</source>
        <translation>Aucune note pour l&apos;instant</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Numéro de téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date / Time: %1</source>
        <translation>Date / heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Labels: 
%1</source>
        <translation>Étiquettes&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>%1 shared information about the fax with %2</source>
        <translation>%1 a partagé des informations sur le fax avec %2</translation>
    </message>
    <message>
        <source>%1 shared information about the call with %2</source>
        <translation>%1 a partagé des informations sur l&apos;appel avec %2</translation>
    </message>
</context>
<context>
    <name>data::KeyDefinition</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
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
        <translation>Équipe</translation>
    </message>
    <message>
        <source>This key is not configured</source>
        <translation>Cette touche n&apos;est pas configurée</translation>
    </message>
    <message>
        <source>Enter a valid extension</source>
        <translation>Saisissez un poste valide</translation>
    </message>
    <message>
        <source>Enter a valid URL</source>
        <translation>Saisissez une URL valide</translation>
    </message>
    <message>
        <source>Choose a valid contact</source>
        <translation>Choisissez un contact valide</translation>
    </message>
    <message>
        <source>Choose a valid team</source>
        <translation>Choisissez une équipe valide</translation>
    </message>
</context>
<context>
    <name>data::PhonebookEntry</name>
    <message>
        <source>Company phonebook entry</source>
        <translation>Entrée de l&apos;annuaire de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Private phonebook entry</source>
        <translation>Entrée de l&apos;annuaire privé</translation>
    </message>
    <message>
        <source>Outlook contact</source>
        <translation>Contact Outlook</translation>
    </message>
    <message>
        <source>Android contact</source>
        <translation>Contact Android</translation>
    </message>
    <message>
        <source>Apple contact</source>
        <translation>Contact Apple</translation>
    </message>
    <message>
        <source>Address book contact</source>
        <translation>Contact du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>DATEV contact</source>
        <translation>Contact DATEV</translation>
    </message>
</context>
<context>
    <name>data::QuveraGlobalPhonebook</name>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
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
        <translation>l&apos;adresse n&apos;a pas pu être ouverte</translation>
    </message>
</context>
<context>
    <name>data::WhatsappTemplatePlaceholder</name>
    <message>
        <source>No line breaks or tabs allowed</source>
        <translation>Aucun saut de ligne ni tabulation autorisé</translation>
    </message>
    <message>
        <source>Maximum 60 characters</source>
        <translation>60 caractères au maximum</translation>
    </message>
    <message>
        <source>No more than 4 consecutive spaces</source>
        <translation>Pas plus de 4 espaces consécutifs</translation>
    </message>
</context>
<context>
    <name>data::profile::ChangeFollowMeAction</name>
    <message>
        <source>Change follow-me</source>
        <translation>Modifier le Follow-me</translation>
    </message>
    <message>
        <source>Change the FollowMe settings for one or more of your devices. Also enable/disable ringing entirely</source>
        <translation>Modifier les paramètres Follow-me d&apos;un ou plusieurs de vos appareils. Permet aussi d&apos;activer ou de désactiver entièrement la sonnerie.</translation>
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
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;internal&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels &lt;b&gt;internes&lt;/b&gt; retardés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; &lt;b&gt;désactivés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;external&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels &lt;b&gt;externes&lt;/b&gt; retardés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;off&lt;/b&gt;</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; &lt;b&gt;désactivés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;immediately&lt;/b&gt;</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; &lt;b&gt;immédiatement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls, delay unchanged</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt;, délai inchangé</translation>
    </message>
    <message>
        <source>&lt;b&gt;queue&lt;/b&gt; calls &lt;b&gt;%1s&lt;/b&gt; delayed</source>
        <translation>appels de &lt;b&gt;file d&apos;attente&lt;/b&gt; retardés de &lt;b&gt;%1 s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ringing behavior for %1:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</source>
        <translation>Comportement de la sonnerie pour %1&#xa0;:&lt;br&gt;- %2&lt;br&gt;- %3&lt;br&gt;- %4</translation>
    </message>
</context>
<context>
    <name>data::profile::MsTeamsInCallTrigger</name>
    <message>
        <source>Microsoft Teams call trigger</source>
        <translation>Déclencheur d&apos;appel Microsoft Teams</translation>
    </message>
    <message>
        <source>Switch profile if Microsoft Teams is in a call</source>
        <translation>Changer de profil lorsque Microsoft Teams est en appel</translation>
    </message>
    <message>
        <source>In a Microsoft Teams call</source>
        <translation>En appel Microsoft Teams</translation>
    </message>
</context>
<context>
    <name>data::profile::MuteGroupAction</name>
    <message>
        <source>Group mute</source>
        <translation>Sourdine de groupe</translation>
    </message>
    <message>
        <source>Mute one or more groups, to stop receiving notifications</source>
        <translation>Mettre en sourdine un ou plusieurs groupes, pour ne plus recevoir de notifications</translation>
    </message>
    <message>
        <source>Mute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Mettre en sourdine &lt;b&gt;tous&lt;/b&gt; les groupes</translation>
    </message>
    <message>
        <source>Mute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Mettre en sourdine le groupe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::profile::ProfileTimeTrigger</name>
    <message>
        <source>Time trigger</source>
        <translation>Déclencheur horaire</translation>
    </message>
    <message>
        <source>Switch the profile on the days and at the times set</source>
        <translation>Changer de profil les jours et aux heures définis</translation>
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
        <source>Team login</source>
        <translation>Connexion aux équipes</translation>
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
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueLogoutAction</name>
    <message>
        <source>Team logout</source>
        <translation>Déconnexion des équipes</translation>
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
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>data::profile::QueuePauseAction</name>
    <message>
        <source>Team pause</source>
        <translation>Pause dans les équipes</translation>
    </message>
    <message>
        <source>Pause in one or more teams, to stop receiving calls</source>
        <translation>Se mettre en pause dans une ou plusieurs équipes, pour ne plus recevoir d&apos;appels</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
    <message>
        <source>Pause &lt;b&gt;all&lt;/b&gt; teams with reason &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes avec le motif &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pause team &lt;b&gt;%1&lt;/b&gt; with reason &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt; avec le motif &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>data::profile::QueueUnpauseAction</name>
    <message>
        <source>Team unpause</source>
        <translation>Fin de pause dans les équipes</translation>
    </message>
    <message>
        <source>Unpause &lt;b&gt;all&lt;/b&gt; teams</source>
        <translation>Fin de pause dans &lt;b&gt;toutes&lt;/b&gt; les équipes</translation>
    </message>
    <message>
        <source>Unpause team &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Fin de pause dans l&apos;équipe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unpause in one or more teams, to start receiving calls again</source>
        <translation>Mettre fin à la pause dans une ou plusieurs équipes, pour recevoir à nouveau des appels</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>data::profile::SetGsmModeAction</name>
    <message>
        <source>Set GSM mode</source>
        <translation>Définir le mode GSM</translation>
    </message>
    <message>
        <source>Switch the GSM mode of all my mobile phones on or off</source>
        <translation>Activer ou désactiver le mode GSM de tous mes téléphones mobiles</translation>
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
        <source>Set location</source>
        <translation>Définir l&apos;emplacement</translation>
    </message>
    <message>
        <source>Set a specific location, possible enabling a new set of phones</source>
        <translation>Définir un emplacement précis, ce qui peut activer un autre ensemble de téléphones</translation>
    </message>
    <message>
        <source>Switch to location &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Passer à l&apos;emplacement &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::SetOutboundRuleAction</name>
    <message>
        <source>Set outbound route</source>
        <translation>Définir la route sortante</translation>
    </message>
    <message>
        <source>Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - either via a team or directly via a trunk.</source>
        <translation>Choisir le numéro de l&apos;appelant (CID) affiché pour les appels sortants en sélectionnant une route sortante, soit via une équipe, soit directement via une ligne réseau.</translation>
    </message>
    <message>
        <source>Set &lt;b&gt;outbound route&lt;/b&gt;</source>
        <translation>Définir la &lt;b&gt;route sortante&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switch to outbound route &lt;b&gt;%1&lt;/b&gt;</source>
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
        <translation>Définir un renvoi d&apos;appel vers la cible indiquée</translation>
    </message>
    <message>
        <source>Set redirection to &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Renvoyer vers &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnmuteGroupAction</name>
    <message>
        <source>Group unmute</source>
        <translation>Réactivation du son de groupe</translation>
    </message>
    <message>
        <source>Unmute one or more Groups, to start receiving notifications again</source>
        <translation>Réactiver le son d&apos;un ou plusieurs groupes, pour recevoir à nouveau des notifications</translation>
    </message>
    <message>
        <source>Unmute &lt;b&gt;all&lt;/b&gt; groups</source>
        <translation>Réactiver le son de &lt;b&gt;tous&lt;/b&gt; les groupes</translation>
    </message>
    <message>
        <source>Unmute group &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Réactiver le son du groupe &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetLocationAction</name>
    <message>
        <source>Unset location</source>
        <translation>Retirer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Logout from the current location</source>
        <translation>Se déconnecter de l&apos;emplacement actuel</translation>
    </message>
    <message>
        <source>Logout from &lt;b&gt;current&lt;/b&gt; location</source>
        <translation>Se déconnecter de l&apos;emplacement &lt;b&gt;actuel&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>data::profile::UnsetRedirectAction</name>
    <message>
        <source>Unset redirection</source>
        <translation>Supprimer le renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Unset a currently set redirection</source>
        <translation>Supprimer le renvoi d&apos;appel actuellement défini</translation>
    </message>
    <message>
        <source>Unset &lt;b&gt;current&lt;/b&gt; redirection</source>
        <translation>Supprimer le renvoi d&apos;appel &lt;b&gt;actuel&lt;/b&gt;</translation>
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
        <source>AI Agent</source>
        <translation>Agent IA</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Quvera System</source>
        <translation>Système Quvera</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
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
        <source>execute a command in a already running quvera client</source>
        <translation>exécuter une commande dans un client quvera déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>arguments, eg dial,*100</source>
        <translation>arguments, p. ex. dial,*100</translation>
    </message>
</context>
<context>
    <name>nanp-prefixes</name>
    <message>
        <source>The Commonwealth of The Bahamas</source>
        <translation>Commonwealth des Bahamas</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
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
        <source>British Virgin Islands</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>State of Grenada</source>
        <translation>État de Grenade</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translation>Commonwealth des îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Saint-Martin (partie néerlandaise)</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translation>Commonwealth de la Dominique</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Commonwealth of Puerto Rico</source>
        <translation>Commonwealth de Porto Rico</translation>
    </message>
    <message>
        <source>República Dominicana</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translation>République de Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Federation of Saint Kitts and Nevis</source>
        <translation>Fédération de Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
</context>
<context>
    <name>service::QVHttpUpdateDownloader</name>
    <message>
        <source>Update to %1 prevented, because your operating system version %2 is not supported anymore. At least %3 is required.</source>
        <translation>La mise à jour vers %1 a été empêchée, car la version %2 de votre système d&apos;exploitation n&apos;est plus prise en charge. La version %3 au moins est requise.</translation>
    </message>
</context>
<context>
    <name>qv::RemoteControl</name>
    <message>
        <source>Accepting calls is currently not possible</source>
        <translation>Il n&apos;est actuellement pas possible d&apos;accepter des appels.</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered: the softphone no longer has it</source>
        <translation>L&apos;appel de %1 n&apos;a pas pu être pris&#xa0;: le softphone ne l&apos;a plus.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connexion perdue</translation>
    </message>
    <message>
        <source>The call from %1 could not be answered on the softphone (%2)</source>
        <translation>L&apos;appel de %1 n&apos;a pas pu être pris sur le softphone (%2).</translation>
    </message>
    <message>
        <source>The call from %1 was lost on the softphone before it was answered (%2)</source>
        <translation>L&apos;appel de %1 a été perdu sur le softphone avant d&apos;être pris (%2).</translation>
    </message>
    <message>
        <source>The call to %1 failed (%2)</source>
        <translation>L&apos;appel vers %1 a échoué (%2).</translation>
    </message>
</context>
<context>
    <name>qv::ZkSoftphone</name>
    <message>
        <source>Line is busy</source>
        <translation>La ligne est occupée</translation>
    </message>
    <message>
        <source>Temporarily not available</source>
        <translation>Temporairement indisponible</translation>
    </message>
    <message>
        <source>Call rejected</source>
        <translation>Appel refusé</translation>
    </message>
    <message>
        <source>Destination not found</source>
        <translation>Destination introuvable</translation>
    </message>
</context>
<context>
    <name>service::AbstractPhonebookService</name>
    <message>
        <source>You may not change the company phonebook.</source>
        <translation>Vous ne pouvez pas modifier l&apos;annuaire de l&apos;entreprise.</translation>
    </message>
    <message>
        <source>The phonebook is not available.</source>
        <translation>L&apos;annuaire n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>You may not change this phonebook entry.</source>
        <translation>Vous ne pouvez pas modifier cette entrée de l&apos;annuaire.</translation>
    </message>
</context>
<context>
    <name>service::Authv3Handler</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec %1.</translation>
    </message>
</context>
<context>
    <name>service::BlfSetService</name>
    <message>
        <source>Could not save blf configuration</source>
        <translation>Impossible d&apos;enregistrer la configuration du champ de supervision (BLF).</translation>
    </message>
    <message>
        <source>Saved new key configuration</source>
        <translation>Nouvelle configuration des touches enregistrée.</translation>
    </message>
</context>
<context>
    <name>service::ChatService</name>
    <message>
        <source>Can&apos;t send message</source>
        <translation>Impossible d&apos;envoyer le message.</translation>
    </message>
    <message>
        <source>You are not allowed to send a message</source>
        <translation>Vous n&apos;êtes pas autorisé à envoyer un message.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossible d&apos;envoyer le fichier, il est trop volumineux.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossible d&apos;envoyer le fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, server reached limit</source>
        <translation>Impossible d&apos;envoyer le fichier, le serveur a atteint sa limite.</translation>
    </message>
    <message>
        <source>You are not allowed to send a file</source>
        <translation>Vous n&apos;êtes pas autorisé à envoyer un fichier.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transfert de fichier interrompu.</translation>
    </message>
    <message>
        <source>Can&apos;t delete file</source>
        <translation>Impossible de supprimer le fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t delete message</source>
        <translation>Impossible de supprimer le message.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Fichier supprimé.</translation>
    </message>
    <message>
        <source>Can&apos;t send emoji reaction</source>
        <translation>Impossible d&apos;envoyer la réaction emoji.</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Message supprimé.</translation>
    </message>
    <message>
        <source>Can&apos;t send reaction</source>
        <translation>Impossible d&apos;envoyer la réaction.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossible d&apos;envoyer le fichier, ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>service::EventService</name>
    <message>
        <source>A change from the server could not be stored and was skipped. The history or a chat may miss it.</source>
        <translation>Une modification venant du serveur n&apos;a pas pu être enregistrée et a été ignorée. Elle peut manquer dans l&apos;historique ou dans une discussion.</translation>
    </message>
</context>
<context>
    <name>service::ExtensionSwitchService</name>
    <message>
        <source>quvera System</source>
        <translation>Système quvera</translation>
    </message>
</context>
<context>
    <name>service::FailureText</name>
    <message>
        <source>This group does not exist any more.</source>
        <translation>Ce groupe n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The PBX refused the sign-in.</source>
        <translation>Le standard téléphonique a refusé la connexion.</translation>
    </message>
    <message>
        <source>The PBX could not save the profile. Please try again.</source>
        <translation>Le standard téléphonique n&apos;a pas pu enregistrer le profil. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Vous n&apos;êtes pas autorisé à créer, modifier ou supprimer des profils.</translation>
    </message>
    <message>
        <source>This profile belongs to another user.</source>
        <translation>Ce profil appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Le profil est actif et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The PBX cannot use the profile&apos;s time zone.</source>
        <translation>Le standard téléphonique ne peut pas utiliser le fuseau horaire du profil.</translation>
    </message>
    <message>
        <source>You are not allowed to do this.</source>
        <translation>Vous n&apos;êtes pas autorisé à faire cela.</translation>
    </message>
    <message>
        <source>The PBX did not accept the request.</source>
        <translation>Le standard téléphonique n&apos;a pas accepté la requête.</translation>
    </message>
    <message>
        <source>The PBX does not know what the request names.</source>
        <translation>Le standard téléphonique ne connaît pas ce que désigne la requête.</translation>
    </message>
    <message>
        <source>The PBX no longer supports this version of the client. Please update it.</source>
        <translation>Le standard téléphonique ne prend plus en charge cette version du client. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail box.</source>
        <translation>Vous n&apos;avez pas accès à cette messagerie vocale.</translation>
    </message>
    <message>
        <source>You have no access to this voicemail.</source>
        <translation>Vous n&apos;avez pas accès à ce message vocal.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the user.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé&#xa0;: le standard téléphonique ne connaît pas l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX does not know the device.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé&#xa0;: le standard téléphonique ne connaît pas l&apos;appareil.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone is not paired.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé&#xa0;: le téléphone mobile n&apos;est pas associé.</translation>
    </message>
    <message>
        <source>The call could not be placed: the mobile phone has no mobile number.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé&#xa0;: le téléphone mobile n&apos;a pas de numéro de mobile.</translation>
    </message>
    <message>
        <source>The call could not be placed: the PBX gave an unexpected answer.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé&#xa0;: le standard téléphonique a donné une réponse inattendue.</translation>
    </message>
    <message>
        <source>The call could not be placed through the mobile hub number.</source>
        <translation>L&apos;appel n&apos;a pas pu être passé via le numéro de passerelle mobile.</translation>
    </message>
    <message>
        <source>The call could not be established.</source>
        <translation>L&apos;appel n&apos;a pas pu être établi.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX does not know the device.</source>
        <translation>L&apos;association n&apos;a pas pu démarrer&#xa0;: le standard téléphonique ne connaît pas l&apos;appareil.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device is not assigned to you.</source>
        <translation>L&apos;association n&apos;a pas pu démarrer&#xa0;: l&apos;appareil ne vous est pas attribué.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the device&apos;s credentials are not valid.</source>
        <translation>L&apos;association n&apos;a pas pu démarrer&#xa0;: les identifiants de l&apos;appareil ne sont pas valides.</translation>
    </message>
    <message>
        <source>The pairing could not be started: the PBX has no external address.</source>
        <translation>L&apos;association n&apos;a pas pu démarrer&#xa0;: le standard téléphonique n&apos;a pas d&apos;adresse externe.</translation>
    </message>
    <message>
        <source>You are not allowed to pair a mobile phone.</source>
        <translation>Vous n&apos;êtes pas autorisé à associer un téléphone mobile.</translation>
    </message>
    <message>
        <source>The pairing could not be started.</source>
        <translation>L&apos;association n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The PBX could not carry out the request.</source>
        <translation>Le standard téléphonique n&apos;a pas pu exécuter la requête.</translation>
    </message>
    <message>
        <source>The PBX gave an answer that the client does not understand.</source>
        <translation>Le standard téléphonique a donné une réponse que le client ne comprend pas.</translation>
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
        <translation>Vous êtes hors ligne, le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>Failed to download file, no download folder configured!</source>
        <translation>Échec du téléchargement du fichier, aucun dossier de téléchargement n&apos;est configuré&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to download file, the configured target folder &quot;%1&quot; does not exist!</source>
        <translation>Échec du téléchargement du fichier, le dossier cible configuré «&#xa0;%1&#xa0;» n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <comment>downloadFailed</comment>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Failed to download file %1</source>
        <translation>Échec du téléchargement du fichier %1.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transfert de fichier interrompu.</translation>
    </message>
</context>
<context>
    <name>service::GroupService</name>
    <message>
        <source>Can not add participant. %1</source>
        <translation>Impossible d&apos;ajouter le participant. %1</translation>
    </message>
    <message>
        <source>Participant removed</source>
        <translation>Participant retiré.</translation>
    </message>
    <message>
        <source>Can not remove participant. %1</source>
        <translation>Impossible de retirer le participant. %1</translation>
    </message>
    <message>
        <source>Can not mute group. %1</source>
        <translation>Impossible de mettre le groupe en sourdine. %1</translation>
    </message>
</context>
<context>
    <name>service::IQDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne.</translation>
    </message>
</context>
<context>
    <name>service::IdentityService</name>
    <message>
        <source>The new password needs to be at least 8 characters in length</source>
        <translation>Le nouveau mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message>
        <source>Password has been changed</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>Failed to change the password. It may not comply with the password complexity requirements</source>
        <translation>Échec de la modification du mot de passe. Il ne respecte peut-être pas les exigences de complexité des mots de passe.</translation>
    </message>
    <message>
        <source>Failed to load redirection settings</source>
        <translation>Échec du chargement des paramètres de renvoi d&apos;appel.</translation>
    </message>
    <message>
        <source>Unexpected error while loading redirection settings</source>
        <translation>Erreur inattendue lors du chargement des paramètres de renvoi d&apos;appel.</translation>
    </message>
    <message>
        <source>Unknown redirection response</source>
        <translation>Réponse de renvoi d&apos;appel inconnue.</translation>
    </message>
    <message>
        <source>Redirection could not be changed</source>
        <translation>Le renvoi d&apos;appel n&apos;a pas pu être modifié.</translation>
    </message>
    <message>
        <source>Unable to compress avatar image within the size limit</source>
        <translation>Impossible de compresser l&apos;image d&apos;avatar dans la limite de taille.</translation>
    </message>
    <message>
        <source>The avatar could not be changed: %1</source>
        <translation>L&apos;avatar n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new password needs to be less than 50 characters in length</source>
        <translation>Le nouveau mot de passe doit comporter moins de 50 caractères.</translation>
    </message>
</context>
<context>
    <name>service::IpcService</name>
    <message>
        <source>Failed to extract number from tel/sip URI, can&apos;t dial</source>
        <translation>Échec de l&apos;extraction du numéro de l&apos;URI tel/sip, impossible de composer.</translation>
    </message>
    <message>
        <source>No device selected, can&apos;t dial</source>
        <translation>Aucun appareil sélectionné, impossible de composer.</translation>
    </message>
</context>
<context>
    <name>service::JournalService</name>
    <message>
        <source>%1 removed the label %2</source>
        <translation>%1 a retiré l&apos;étiquette %2</translation>
    </message>
    <message>
        <source>%1 added the label %2</source>
        <translation>%1 a ajouté l&apos;étiquette %2</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message>
        <source>Transcription is empty</source>
        <translation>La transcription est vide</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal notes, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour créer des notes d&apos;historique, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal label, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour créer une étiquette d&apos;historique, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to create journal labels, please contact your admin.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour créer des étiquettes d&apos;historique, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal note.</source>
        <translation>Entrée de l&apos;historique introuvable, impossible de créer la note.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not create journal label.</source>
        <translation>Entrée de l&apos;historique introuvable, impossible de créer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Journal entry not found, can not remove journal label.</source>
        <translation>Entrée de l&apos;historique introuvable, impossible de retirer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Label not found serverside, please contact your admin.</source>
        <translation>Étiquette introuvable sur le serveur, veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal note.</source>
        <translation>Un problème est survenu lors de la création de la note d&apos;historique.</translation>
    </message>
    <message>
        <source>Something went wrong creating the journal label.</source>
        <translation>Un problème est survenu lors de la création de l&apos;étiquette d&apos;historique.</translation>
    </message>
    <message>
        <source>Something went wrong removing the journal label.</source>
        <translation>Un problème est survenu lors du retrait de l&apos;étiquette d&apos;historique.</translation>
    </message>
</context>
<context>
    <name>service::LocationsService</name>
    <message>
        <source>The location could not be changed: %1</source>
        <translation>L&apos;emplacement n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>The logout from the location failed: %1</source>
        <translation>La déconnexion de l&apos;emplacement a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>service::NoteService</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Point d&apos;exclamation</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Point d&apos;interrogation</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
    <message>
        <source>%1 changed the symbol to %2</source>
        <translation>%1 a changé le symbole en %2</translation>
    </message>
    <message>
        <source>%1 marked this entry as read</source>
        <translation>%1 a marqué cette entrée comme lue</translation>
    </message>
    <message>
        <source>%1 marked this entry as unread</source>
        <translation>%1 a marqué cette entrée comme non lue</translation>
    </message>
</context>
<context>
    <name>service::OAuthService</name>
    <message>
        <source>Authentication credentials received. Proceed in the app.</source>
        <translation>Identifiants d&apos;authentification reçus. Poursuivez dans l&apos;application.</translation>
    </message>
    <message>
        <source>Open quvera app</source>
        <translation>Ouvrir l&apos;application quvera</translation>
    </message>
    <message>
        <source>This sign-in answer does not belong to the sign-in in progress.</source>
        <translation>Cette réponse de connexion n&apos;appartient pas à la connexion en cours.</translation>
    </message>
    <message>
        <source>Nothing was changed. Continue the sign-in in the browser window the app opened.</source>
        <translation>Rien n&apos;a été modifié. Poursuivez la connexion dans la fenêtre du navigateur que l&apos;application a ouverte.</translation>
    </message>
</context>
<context>
    <name>service::OutboundService</name>
    <message>
        <source>Given outbound route not found on server, restoring to last</source>
        <translation>La route sortante indiquée est introuvable sur le serveur, retour à la précédente.</translation>
    </message>
    <message>
        <source>Something went wrong on setting outbound route, restoring to last</source>
        <translation>Un problème est survenu lors de la définition de la route sortante, retour à la précédente.</translation>
    </message>
</context>
<context>
    <name>service::PhonecallService</name>
    <message>
        <source>Dial failed, user doesn&apos;t have a valid phone number configured.</source>
        <translation>Échec de la numérotation, l&apos;utilisateur n&apos;a pas de numéro de téléphone valide configuré.</translation>
    </message>
    <message>
        <source>Dial failed, user is not available.</source>
        <translation>Échec de la numérotation, l&apos;utilisateur n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Dial failed.</source>
        <translation>Échec de la numérotation.</translation>
    </message>
    <message>
        <source>Can&apos;t dial empty number</source>
        <translation>Impossible de composer un numéro vide.</translation>
    </message>
    <message>
        <source>Dial failed, video call is currently running</source>
        <translation>Échec de la numérotation, un appel vidéo est en cours.</translation>
    </message>
    <message>
        <source>Can not start group call during active call</source>
        <translation>Impossible de lancer un appel de groupe pendant un appel actif.</translation>
    </message>
    <message>
        <source>Dial failed because we already have two calls</source>
        <translation>Échec de la numérotation, car deux appels sont déjà en cours.</translation>
    </message>
    <message>
        <source>Current call is a system call, can not create a new phonecall!</source>
        <translation>L&apos;appel en cours est un appel système, impossible de créer un nouvel appel&#xa0;!</translation>
    </message>
    <message>
        <source>Current call is a group call, can not create a new phonecall!</source>
        <translation>L&apos;appel en cours est un appel de groupe, impossible de créer un nouvel appel&#xa0;!</translation>
    </message>
    <message>
        <source>There&apos;s already a ringing call, can not create a new phonecall!</source>
        <translation>Un appel sonne déjà, impossible de créer un nouvel appel&#xa0;!</translation>
    </message>
    <message>
        <source>Can not dial own phone number</source>
        <translation>Impossible de composer votre propre numéro.</translation>
    </message>
    <message>
        <source>Failed to establish call</source>
        <translation>Échec de l&apos;établissement de l&apos;appel.</translation>
    </message>
    <message>
        <source>Dial failed because you don&apos;t have a phone</source>
        <translation>Échec de la numérotation, car vous n&apos;avez pas de téléphone.</translation>
    </message>
    <message>
        <source>Dial failed. Reason: %1</source>
        <translation>Échec de la numérotation. Motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Offhook failed.</source>
        <translation>Échec du décroché.</translation>
    </message>
    <message>
        <source>Offhook failed. Reason: %1</source>
        <translation>Échec du décroché. Motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can not create conference, video or screensharing is still active</source>
        <translation>Impossible de créer une conférence, la vidéo ou le partage d&apos;écran est encore actif.</translation>
    </message>
</context>
<context>
    <name>service::PickupService</name>
    <message>
        <source>Pickup failed. Reason: %1</source>
        <translation>Échec de l&apos;interception. Motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t pickup call because there already is an active call</source>
        <translation>Impossible d&apos;intercepter l&apos;appel, car un appel est déjà actif.</translation>
    </message>
</context>
<context>
    <name>service::PlatformService</name>
    <message>
        <source>Shortcuts outside the client are not available on this desktop</source>
        <translation>Les raccourcis en dehors du client ne sont pas disponibles sur ce bureau.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; cannot be used outside the client: the keyboard has no such key</source>
        <translation>Le raccourci «&#xa0;%1&#xa0;» ne peut pas être utilisé en dehors du client&#xa0;: le clavier n&apos;a pas cette touche.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; is used by another program</source>
        <translation>Le raccourci «&#xa0;%1&#xa0;» est utilisé par un autre programme.</translation>
    </message>
</context>
<context>
    <name>service::ProfileService</name>
    <message>
        <source>Device not available</source>
        <translation>Appareil non disponible</translation>
    </message>
    <message>
        <source>A trigger&apos;s time is not a valid time of day. Please correct it.</source>
        <translation>L&apos;heure d&apos;un déclencheur n&apos;est pas une heure valide. Veuillez la corriger.</translation>
    </message>
    <message>
        <source>You are not allowed to create, change or delete profiles.</source>
        <translation>Vous n&apos;êtes pas autorisé à créer, modifier ou supprimer des profils.</translation>
    </message>
    <message>
        <source>The profile is active and cannot be deleted.</source>
        <translation>Le profil est actif et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The profile cannot be saved: the PBX cannot use the current time zone &quot;%1&quot;.</source>
        <translation>Le profil ne peut pas être enregistré&#xa0;: le standard téléphonique ne peut pas utiliser le fuseau horaire actuel «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?</source>
        <translation>Le profil n&apos;a pas été enregistré. L&apos;intégration Microsoft Teams est-elle activée sur le standard téléphonique&#xa0;?</translation>
    </message>
    <message>
        <source>The profile was not saved. Please try again.</source>
        <translation>Le profil n&apos;a pas été enregistré. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>service::ServerMessageDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne.</translation>
    </message>
</context>
<context>
    <name>service::SettingsStore</name>
    <message>
        <source>quvera Client cannot start: the disk that holds its data folder %1 is full. Free some space on it and start the client again.</source>
        <translation>Le client quvera ne peut pas démarrer&#xa0;: le disque qui contient son dossier de données %1 est plein. Libérez de l&apos;espace sur ce disque et redémarrez le client.</translation>
    </message>
    <message>
        <source>quvera Client cannot start: it cannot write to its data folder %1. Make sure that the folder can be written and start the client again.</source>
        <translation>Le client quvera ne peut pas démarrer&#xa0;: il ne peut pas écrire dans son dossier de données %1. Assurez-vous que le dossier est accessible en écriture et redémarrez le client.</translation>
    </message>
</context>
<context>
    <name>service::StoreService</name>
    <message>
        <source>The local database is locked by another program or cannot be read. Nothing was deleted; close the other program and restart the client.</source>
        <translation>La base de données locale est verrouillée par un autre programme ou ne peut pas être lue. Rien n&apos;a été supprimé&#xa0;; fermez l&apos;autre programme et redémarrez le client.</translation>
    </message>
</context>
<context>
    <name>service::ThinClientService</name>
    <message>
        <source>Multiple waiting thin client candidates matched workstation &quot;%1&quot;: %2. Automatic takeover was aborted. (NOTE: Only the first 15 characters are compared, due to technical limitations)</source>
        <translation>Plusieurs clients légers en attente correspondent au poste de travail «&#xa0;%1&#xa0;»&#xa0;: %2. La reprise automatique a été interrompue. (REMARQUE&#xa0;: seuls les 15 premiers caractères sont comparés, pour des raisons techniques.)</translation>
    </message>
    <message>
        <source>Multiple waiting thin clients were found for this workstation. Automatic takeover was aborted.</source>
        <translation>Plusieurs clients légers en attente ont été trouvés pour ce poste de travail. La reprise automatique a été interrompue.</translation>
    </message>
</context>
<context>
    <name>service::TransportStateMachine</name>
    <message>
        <source>You appear to be offline</source>
        <translation>Vous semblez être hors ligne.</translation>
    </message>
    <message>
        <source>Please update the client, server doesn&apos;t support installed version</source>
        <translation>Veuillez mettre à jour le client, le serveur ne prend pas en charge la version installée.</translation>
    </message>
    <message>
        <source>Server instance not available</source>
        <translation>Instance du serveur non disponible.</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>Connexion perdue. Reconnexion…</translation>
    </message>
</context>
<context>
    <name>service::VidoraService</name>
    <message>
        <source>Failed to start Vidora HTTP Server on Port: %1</source>
        <translation>Impossible de démarrer le serveur HTTP Vidora sur le port&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to start Vidora WS Server on Port: %1</source>
        <translation>Impossible de démarrer le serveur WS Vidora sur le port&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>service::WebSocketConnectionTransport</name>
    <message>
        <source>Could not establish a secure connection to %1.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec %1.</translation>
    </message>
</context>
<context>
    <name>service::WhatsappService</name>
    <message>
        <source>Unknown message type: &apos;%1&apos;</source>
        <translation>Type de message inconnu&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Can&apos;t send whatsapp message</source>
        <translation>Impossible d&apos;envoyer le message WhatsApp.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s not a regular file</source>
        <translation>Impossible d&apos;envoyer le fichier, ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it&apos;s too large</source>
        <translation>Impossible d&apos;envoyer le fichier, il est trop volumineux.</translation>
    </message>
    <message>
        <source>Can&apos;t send file, it can&apos;t be read</source>
        <translation>Impossible d&apos;envoyer le fichier, il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Can&apos;t send file</source>
        <translation>Impossible d&apos;envoyer le fichier.</translation>
    </message>
    <message>
        <source>File transfer aborted</source>
        <translation>Transfert de fichier interrompu.</translation>
    </message>
    <message>
        <source>Can&apos;t send templated whatsapp message</source>
        <translation>Impossible d&apos;envoyer le message WhatsApp à partir du modèle.</translation>
    </message>
    <message>
        <source>Can&apos;t mark the WhatsApp conversation as handled</source>
        <translation>Impossible de marquer la conversation WhatsApp comme traitée.</translation>
    </message>
</context>
<context>
    <name>service::store::AbstractStore</name>
    <message>
        <source>Failed to store data, disk is nearly full</source>
        <translation>Échec de l&apos;enregistrement des données, le disque est presque plein.</translation>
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
        <source>Failed to execute action &apos;%1&apos;</source>
        <translation>Échec de l&apos;exécution de l&apos;action «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to execute action &apos;%1&apos;: %2</source>
        <translation>Échec de l&apos;exécution de l&apos;action «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not export actions</source>
        <translation>Impossible d&apos;exporter les actions.</translation>
    </message>
    <message>
        <source>Exporting actions done, you can find the file in your selected directory</source>
        <translation>Exportation des actions terminée, le fichier se trouve dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Could not import actions, file does not exist</source>
        <translation>Impossible d&apos;importer les actions, le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not import actions, opening file failed</source>
        <translation>Impossible d&apos;importer les actions, l&apos;ouverture du fichier a échoué.</translation>
    </message>
    <message>
        <source>Could not import actions, no valid json file</source>
        <translation>Impossible d&apos;importer les actions, le fichier JSON n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Importing actions done.</source>
        <translation>Importation des actions terminée.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Account circle</source>
        <translation>Compte (cercle)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alternate email</source>
        <translation>E-mail (arobase)</translation>
    </message>
    <message>
        <source>Archive modern</source>
        <translation>Archive</translation>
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
        <translation>Maison</translation>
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
        <translation>Modifier (carré)</translation>
    </message>
    <message>
        <source>Calendar month</source>
        <translation>Calendrier (mois)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Pas intéressé</translation>
    </message>
</context>
<context>
    <name>ui::BlfSetController</name>
    <message>
        <source>Please resolve invalid key definitions</source>
        <translation>Veuillez corriger les définitions de touches non valides.</translation>
    </message>
</context>
<context>
    <name>ui::ChatController</name>
    <message>
        <source>Can not delete message older than 8 hours</source>
        <translation>Impossible de supprimer un message datant de plus de 8 heures.</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Hier %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ui::ChatListModel</name>
    <message>
        <source>File deleted</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Message supprimé</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Vous&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Veuillez redémarrer le client pour changer de langue.</translation>
    </message>
    <message>
        <source>Saved file %1</source>
        <translation>Fichier %1 enregistré.</translation>
    </message>
    <message>
        <source>Something went wrong, no files/text were given to send.</source>
        <translation>Un problème est survenu, aucun fichier ni texte à envoyer n&apos;a été fourni.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ui::DesktopAudioController</name>
    <message>
        <source>Using %1 as microphone and %2 as speaker</source>
        <translation>Utilisation de %1 comme microphone et de %2 comme haut-parleur.</translation>
    </message>
    <message>
        <source>New audio device added: %1, do you want to use it</source>
        <translation>Nouvel appareil audio ajouté&#xa0;: %1, voulez-vous l&apos;utiliser&#xa0;?</translation>
    </message>
    <message>
        <source>New audio devices added, do you want to use them</source>
        <translation>Nouveaux appareils audio ajoutés, voulez-vous les utiliser&#xa0;?</translation>
    </message>
    <message>
        <source>No speakers available: the softphone cannot be used.</source>
        <translation>Aucun haut-parleur disponible&#xa0;: le softphone ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>No microphones available: the softphone cannot be used.</source>
        <translation>Aucun microphone disponible&#xa0;: le softphone ne peut pas être utilisé.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceController</name>
    <message>
        <source>Invalid selected device configured.</source>
        <translation>L&apos;appareil sélectionné configuré n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>ui::DeviceFamilyModel</name>
    <message>
        <source>My devices</source>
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
        <translation>Échec de l&apos;envoi du fax (%1).</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>File size too big, only max 10 MB allowed</source>
        <translation>Fichier trop volumineux, 10 Mo au maximum.</translation>
    </message>
    <message>
        <source>Failed to prepare to send fax file. Server reported error: %1</source>
        <translation>Échec de la préparation de l&apos;envoi du fichier de fax. Le serveur a signalé l&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>no fax job</source>
        <translation>aucune tâche de fax</translation>
    </message>
    <message>
        <source>Could not open file (%1), cancel sending fax</source>
        <translation>Impossible d&apos;ouvrir le fichier (%1), l&apos;envoi du fax est annulé.</translation>
    </message>
    <message>
        <source>Uploading the fax failed</source>
        <translation>Échec du téléversement du fax.</translation>
    </message>
    <message>
        <source>Uploading %1: %2%</source>
        <translation>Téléversement de %1&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>There is no fax to send</source>
        <translation>Il n&apos;y a aucun fax à envoyer.</translation>
    </message>
    <message>
        <source>Enter a fax number to send the fax</source>
        <translation>Saisissez un numéro de fax pour envoyer le fax.</translation>
    </message>
    <message>
        <source>Something went wrong with sending fax</source>
        <translation>Un problème est survenu lors de l&apos;envoi du fax.</translation>
    </message>
    <message>
        <source>Successfully sent fax</source>
        <translation>Fax envoyé.</translation>
    </message>
    <message>
        <source>The fax job could not be cancelled</source>
        <translation>La tâche de fax n&apos;a pas pu être annulée.</translation>
    </message>
</context>
<context>
    <name>service::HeadsetService</name>
    <message>
        <source>Enabling support for %1, please wait</source>
        <translation>Activation de la prise en charge de %1, veuillez patienter.</translation>
    </message>
    <message>
        <source>%1 support enabled</source>
        <translation>Prise en charge de %1 activée.</translation>
    </message>
    <message>
        <source>%1 support disabled</source>
        <translation>Prise en charge de %1 désactivée.</translation>
    </message>
    <message>
        <source>Headset attached: %1</source>
        <translation>Casque branché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Headset detached.</source>
        <translation>Casque débranché.</translation>
    </message>
    <message>
        <source>Headset detached: %1</source>
        <translation>Casque débranché&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>service::NotificationService</name>
    <message>
        <source>New chat messages</source>
        <translation>Nouveaux messages de discussion</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>Vous avez %n nouveau message dans %1</numerusform>
            <numerusform>Vous avez %n nouveaux messages dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chat(s)</source>
        <translation>
            <numerusform>%n discussion</numerusform>
            <numerusform>%n discussions</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not call %1 because all devices of this user are disabled</source>
        <translation>Impossible d&apos;appeler %1, car tous les appareils de cet utilisateur sont désactivés.</translation>
    </message>
    <message>
        <source>Callback scheduled</source>
        <translation>Rappel programmé.</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu&apos;un</translation>
    </message>
</context>
<context>
    <name>service::PrintFolderService</name>
    <message>
        <source>Can&apos;t create Send directory. Please check permissions or select another folder</source>
        <translation>Impossible de créer le dossier Send. Veuillez vérifier les autorisations ou sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>Can&apos;t move file %1 to the Sent folder.</source>
        <translation>Impossible de déplacer le fichier %1 dans le dossier Sent.</translation>
    </message>
    <message>
        <source>The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.</source>
        <translation>Le fax n&apos;a pas été envoyé. %1 reste dans le dossier surveillé&#xa0;: renvoyez-le ou annulez-le dans le volet des fax.</translation>
    </message>
    <message>
        <source>Something went wrong with testing ghostscript!</source>
        <translation>Un problème est survenu lors du test de Ghostscript&#xa0;!</translation>
    </message>
    <message>
        <source>Ghostscript test successful!</source>
        <translation>Test de Ghostscript réussi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ui::HeadsetController</name>
    <message>
        <source>New Kuando Busylight detected</source>
        <translation>Nouveau Kuando Busylight détecté.</translation>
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
        <translation>Terminé</translation>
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
</context>
<context>
    <name>ui::LinuxPlatformService</name>
    <message>
        <source>Microphone permission missing</source>
        <translation>Autorisation du microphone manquante.</translation>
    </message>
    <message>
        <source>Quvera client needs screen recording permission to provide screen sharing feature</source>
        <translation>Le client Quvera a besoin de l&apos;autorisation d&apos;enregistrement de l&apos;écran pour proposer le partage d&apos;écran.</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Vous avez composé un numéro vide ou erroné.</translation>
    </message>
</context>
<context>
    <name>ui::LocationsController</name>
    <message>
        <source>No location</source>
        <translation>Aucun emplacement</translation>
    </message>
    <message>
        <source>The new preferred device is: %1</source>
        <translation>Le nouvel appareil préféré est&#xa0;: %1</translation>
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
        <translation>Impossible d&apos;ouvrir le lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>You dialed a blank or wrong number</source>
        <translation>Vous avez composé un numéro vide ou erroné.</translation>
    </message>
</context>
<context>
    <name>ui::NotificationController</name>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Outgoing call</source>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>Active call</source>
        <translation>Appel actif</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Voicemail (%1) (%2)</source>
        <translation>Message vocal (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed team call (%1) (%2)</source>
        <translation>Appel d&apos;équipe manqué (%1) (%2)</translation>
    </message>
    <message>
        <source>Missed call (%1) (%2)</source>
        <translation>Appel manqué (%1) (%2)</translation>
    </message>
    <message>
        <source>Voicemail (%1)</source>
        <translation>Message vocal (%1)</translation>
    </message>
    <message>
        <source>Missed team call (%1)</source>
        <translation>Appel d&apos;équipe manqué (%1)</translation>
    </message>
    <message>
        <source>Missed call (%1)</source>
        <translation>Appel manqué (%1)</translation>
    </message>
    <message>
        <source>Call back</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Fax received (%1)</source>
        <translation>Fax reçu (%1)</translation>
    </message>
    <message>
        <source>Open fax</source>
        <translation>Ouvrir le fax</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Ouvrir la discussion</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Pick up call</source>
        <translation>Intercepter l&apos;appel</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Intercepter</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>%1 is now available</source>
        <translation>%1 est maintenant disponible.</translation>
    </message>
    <message>
        <source>Start call</source>
        <translation>Lancer l&apos;appel</translation>
    </message>
    <message>
        <source>Group call</source>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>%1 started a group call in %2</source>
        <translation>%1 a lancé un appel de groupe dans %2</translation>
    </message>
    <message>
        <source>New group call started</source>
        <translation>Nouvel appel de groupe lancé</translation>
    </message>
    <message>
        <source>Join group call</source>
        <translation>Rejoindre l&apos;appel de groupe</translation>
    </message>
    <message>
        <source>%1 sent a WhatsApp message</source>
        <translation>%1 a envoyé un message WhatsApp</translation>
    </message>
    <message>
        <source>Open WhatsApp chat</source>
        <translation>Ouvrir la discussion WhatsApp</translation>
    </message>
    <message>
        <source>New PDF fax job</source>
        <translation>Nouvelle tâche de fax PDF</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Hangup the conference</source>
        <translation>Raccrocher la conférence</translation>
    </message>
    <message>
        <source>Dial failed, no device is selected</source>
        <translation>Échec de la numérotation, aucun appareil n&apos;est sélectionné.</translation>
    </message>
</context>
<context>
    <name>service::fax::PDFWatcher</name>
    <message>
        <source>Directory for sending PDF-s is incorrect. Please select another directory.</source>
        <translation>Le dossier d&apos;envoi des PDF est incorrect. Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read files from %1</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de lire les fichiers de %1.</translation>
    </message>
</context>
<context>
    <name>ui::PDFWatcherController</name>
    <message>
        <source>Send fax &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Envoyer le fax «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Ghostscript is not installed.</source>
        <translation>Ghostscript n&apos;est pas installé.</translation>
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
        <translation>Au travail</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Dnd</source>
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
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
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
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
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
        <source>Vacation / Non-Work</source>
        <translation>Vacances / hors travail</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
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
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Checkmark</source>
        <translation>Coche</translation>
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
        <source>Green</source>
        <translation>Vert</translation>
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
</context>
<context>
    <name>ui::ProfileDelayModel</name>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>ui::QvAudioPlayer</name>
    <message>
        <source>Can&apos;t play recording because URL to file is not set</source>
        <translation>Impossible de lire l&apos;enregistrement, car l&apos;URL du fichier n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>Can&apos;t play because speaker is not configured.</source>
        <translation>Lecture impossible, car aucun haut-parleur n&apos;est configuré.</translation>
    </message>
</context>
<context>
    <name>ui::RefusedNetworkReply</name>
    <message>
        <source>Loading from %1 is not allowed</source>
        <translation>Le chargement depuis %1 n&apos;est pas autorisé</translation>
    </message>
</context>
<context>
    <name>ui::RendererController</name>
    <message>
        <source>The renderer mode &quot;%1&quot; cannot start on this computer; &quot;%2&quot; is used</source>
        <translation>Le mode de rendu «&#xa0;%1&#xa0;» ne peut pas démarrer sur cet ordinateur&#xa0;; «&#xa0;%2&#xa0;» est utilisé.</translation>
    </message>
    <message>
        <source>Please restart the client to change the renderer mode</source>
        <translation>Veuillez redémarrer le client pour changer de mode de rendu.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the automatic choice is used</source>
        <translation>Ce moteur de rendu ne peut pas démarrer sur cet ordinateur&#xa0;; le choix automatique est utilisé.</translation>
    </message>
    <message>
        <source>This renderer cannot start on this computer; the software renderer is used</source>
        <translation>Ce moteur de rendu ne peut pas démarrer sur cet ordinateur&#xa0;; le rendu logiciel est utilisé.</translation>
    </message>
</context>
<context>
    <name>ui::RingtoneListModel</name>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Électronique</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Pièces</translation>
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
        <translation>Historique (%1)</translation>
    </message>
    <message>
        <source>Chat archive (%1)</source>
        <translation>Archive des discussions (%1)</translation>
    </message>
</context>
<context>
    <name>ui::ShortcutController</name>
    <message>
        <source>Smart off-hook</source>
        <translation>Décroché intelligent</translation>
    </message>
    <message>
        <source>Click to dial</source>
        <translation>Cliquer pour appeler</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Passer en mode mini</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>Passer en mode normal</translation>
    </message>
    <message>
        <source>Switch to expanded mode</source>
        <translation>Passer en mode étendu</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Close current conversation</source>
        <translation>Fermer la conversation en cours</translation>
    </message>
    <message>
        <source>Open contacts</source>
        <translation>Ouvrir les contacts</translation>
    </message>
    <message>
        <source>Open history</source>
        <translation>Ouvrir l&apos;historique</translation>
    </message>
    <message>
        <source>Open phonebook</source>
        <translation>Ouvrir l&apos;annuaire</translation>
    </message>
    <message>
        <source>Open start page</source>
        <translation>Ouvrir la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; conflicts with &quot;%2&quot;</source>
        <translation>Le raccourci «&#xa0;%1&#xa0;» est en conflit avec «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Shortcuts have been reset to default</source>
        <translation>Les raccourcis ont été réinitialisés aux valeurs par défaut.</translation>
    </message>
</context>
<context>
    <name>ui::SoftphoneController</name>
    <message>
        <source>Another client has registered the SIP connection</source>
        <translation>Un autre client a enregistré la connexion SIP.</translation>
    </message>
    <message>
        <source>Softphone has no SIP connection</source>
        <translation>Le softphone n&apos;a pas de connexion SIP.</translation>
    </message>
</context>
<context>
    <name>ui::SupportInformationController</name>
    <message>
        <source>Failed to create support information.</source>
        <translation>Échec de la création des informations de support.</translation>
    </message>
    <message>
        <source>Support information saved in the download folder.</source>
        <translation>Informations de support enregistrées dans le dossier de téléchargement.</translation>
    </message>
</context>
<context>
    <name>ui::SystemTrayController</name>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Changer de statut</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>En pause&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ui::ToastController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossible d&apos;envoyer %1.</translation>
    </message>
</context>
<context>
    <name>ui::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Fetching update: %1</source>
        <translation>Récupération de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>A new version is available, please restart to install.</source>
        <translation>Une nouvelle version est disponible, veuillez redémarrer pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Your client is up to date</source>
        <translation>Votre client est à jour.</translation>
    </message>
    <message>
        <source>Update download failed. You can retry now or wait for an automatic update.</source>
        <translation>Échec du téléchargement de la mise à jour. Vous pouvez réessayer maintenant ou attendre une mise à jour automatique.</translation>
    </message>
    <message>
        <source>Your Update Channel &quot;%1&quot; is not available anymore.</source>
        <translation>Votre canal de mise à jour «&#xa0;%1&#xa0;» n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Failed to download stable version, please try again later</source>
        <translation>Échec du téléchargement de la version stable, veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>ui::VideoFormController</name>
    <message>
        <source>No background</source>
        <translation>Aucun arrière-plan</translation>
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
    <name>ui::WebViewWindowController</name>
    <message>
        <source>quvera Video Conference</source>
        <translation>Visioconférence quvera</translation>
    </message>
    <message>
        <source>quvera Doorbell Video</source>
        <translation>Vidéo du portier vidéo quvera</translation>
    </message>
</context>
<context>
    <name>ui::WhatsappController</name>
    <message>
        <source>Can not send %1</source>
        <translation>Impossible d&apos;envoyer %1.</translation>
    </message>
    <message>
        <source>Can not send %1: %2</source>
        <translation>Impossible d&apos;envoyer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>service::headset::AbstractHeadset</name>
    <message>
        <source>%1 headset support is disabled, it&apos;s not possible to enable it</source>
        <translation>La prise en charge des casques %1 est désactivée, il n&apos;est pas possible de l&apos;activer.</translation>
    </message>
</context>
<context>
    <name>service::headset::HidrawHeadsetDriver</name>
    <message>
        <source>No headset of this vendor is connected.</source>
        <translation>Aucun casque de ce fabricant n&apos;est connecté.</translation>
    </message>
    <message>
        <source>The %1 headset cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le casque %1</translation>
    </message>
    <message>
        <source>The client reaches the headset through its hidraw device, which the logged-in user may open once the client&apos;s udev rule (70-quvera-headsets.rules) is installed. Please plug the headset in again, then click try again. (%1)</source>
        <translation>Le client accède au casque par son périphérique hidraw, que l&apos;utilisateur connecté peut ouvrir une fois la règle udev du client (70-quvera-headsets.rules) installée. Veuillez rebrancher le casque, puis cliquer sur Réessayer. (%1)</translation>
    </message>
</context>
<context>
    <name>service::headset::JabraHeadset</name>
    <message>
        <source>Enabling Jabra headset failed.</source>
        <translation>Échec de l&apos;activation du casque Jabra.</translation>
    </message>
</context>
<context>
    <name>service::headset::PolyHeadset</name>
    <message>
        <source>Plantronics Hub isn&apos;t started</source>
        <translation>Plantronics Hub n&apos;est pas démarré</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to be able to use all features of your Plantronics Headset. Please start application. After starting, please click try again.</source>
        <translation>Vous avez besoin de l&apos;application «&#xa0;Plantronics Hub&#xa0;» pour utiliser toutes les fonctions de votre casque Plantronics. Veuillez démarrer l&apos;application. Une fois démarrée, cliquez sur Réessayer.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Logiciel supplémentaire nécessaire</translation>
    </message>
    <message>
        <source>You need the &quot;Plantronics Hub&quot; application to use all features of your Poly / Plantronics headset. Please download application from %1. After you finished installing and started it, please click to try again.</source>
        <translation>Vous avez besoin de l&apos;application «&#xa0;Plantronics Hub&#xa0;» pour utiliser toutes les fonctions de votre casque Poly / Plantronics. Veuillez télécharger l&apos;application depuis %1. Une fois installée et démarrée, cliquez sur Réessayer.</translation>
    </message>
</context>
<context>
    <name>service::headset::SennheiserHeadset</name>
    <message>
        <source>HeadSetup isn&apos;t started</source>
        <translation>HeadSetup n&apos;est pas démarré</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please start application. After starting, please click try again.</source>
        <translation>Vous avez besoin de l&apos;application «&#xa0;EPOS Connect&#xa0;» pour utiliser toutes les fonctions de votre casque EPOS / Sennheiser. Veuillez démarrer l&apos;application. Une fois démarrée, cliquez sur Réessayer.</translation>
    </message>
    <message>
        <source>Additional software necessary</source>
        <translation>Logiciel supplémentaire nécessaire</translation>
    </message>
    <message>
        <source>You need the &quot;EPOS Connect&quot; application to be able to use all features of your EPOS / Sennheiser Headset. Please download application from %1. After you finished installing, please click on try again</source>
        <translation>Vous avez besoin de l&apos;application «&#xa0;EPOS Connect&#xa0;» pour utiliser toutes les fonctions de votre casque EPOS / Sennheiser. Veuillez télécharger l&apos;application depuis %1. Une fois installée, cliquez sur Réessayer.</translation>
    </message>
</context>
<context>
    <name>service::headset::YealinkHeadset</name>
    <message>
        <source>No Yealink headset driver on this computer</source>
        <translation>Aucun pilote de casque Yealink sur cet ordinateur</translation>
    </message>
    <message>
        <source>Yealink headsets are not supported on this computer</source>
        <translation>Les casques Yealink ne sont pas pris en charge sur cet ordinateur</translation>
    </message>
    <message>
        <source>The Yealink helper program could not be started</source>
        <translation>Le programme auxiliaire Yealink n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>Unable to support Yealink headset</source>
        <translation>Impossible de prendre en charge le casque Yealink</translation>
    </message>
    <message>
        <source>Yealink headset</source>
        <translation>Casque Yealink</translation>
    </message>
</context>
<context>
    <name>ui::log::LoggingController</name>
    <message>
        <source>Debug mode is active</source>
        <translation>Le mode débogage est actif.</translation>
    </message>
</context>
<context>
    <name>util::AbstractDispatcher</name>
    <message>
        <source>You&apos;re offline</source>
        <translation>Vous êtes hors ligne.</translation>
    </message>
    <message>
        <source>The PBX did not answer in time.</source>
        <translation>Le standard téléphonique n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>util::AsyncHttpImageResponse</name>
    <message>
        <source>Unsupported address</source>
        <translation>Adresse non prise en charge</translation>
    </message>
    <message>
        <source>Picture too large</source>
        <translation>Image trop volumineuse</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>Host requires authentication</source>
        <translation>L&apos;hôte exige une authentification</translation>
    </message>
</context>
<context>
    <name>vidoraTranslations</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>quvera Video Conference</source>
        <translation>Visioconférence quvera</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Veuillez en sélectionner un</translation>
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
        <translation>Quelqu&apos;un d&apos;autre partage son écran. Voulez-vous vraiment remplacer ce partage d&apos;écran&#xa0;?</translation>
    </message>
    <message>
        <source>Screenshare preview</source>
        <translation>Aperçu du partage d&apos;écran</translation>
    </message>
    <message>
        <source>Share your Screen or your Video image by clicking on one of the buttons below</source>
        <translation>Partagez votre écran ou votre image vidéo en cliquant sur l&apos;un des boutons ci-dessous.</translation>
    </message>
    <message>
        <source>Do you want to share your screen or just a window</source>
        <translation>Voulez-vous partager votre écran ou seulement une fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Getting the camera failed</source>
        <translation>Impossible d&apos;accéder à la caméra.</translation>
    </message>
    <message>
        <source>Please grant permission to access your camera and microphone</source>
        <translation>Veuillez accorder l&apos;autorisation d&apos;accéder à votre caméra et à votre microphone.</translation>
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
        <source>Getting the screen or window failed</source>
        <translation>Impossible d&apos;accéder à l&apos;écran ou à la fenêtre.</translation>
    </message>
    <message>
        <source>Bring client to front</source>
        <translation>Mettre le client au premier plan</translation>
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
        <translation>Basculer entre la caméra avant et arrière</translation>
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
        <translation>Masquer la sélection de caméra</translation>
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
        <translation>Afficher la sélection de caméra</translation>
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
        <translation>Arrêter le partage de votre écran</translation>
    </message>
    <message>
        <source>Unmute yourself</source>
        <translation>Réactiver votre micro</translation>
    </message>
    <message>
        <source>The background could not be applied; the camera picture goes out without it</source>
        <translation>L&apos;arrière-plan n&apos;a pas pu être appliqué&#xa0;; l&apos;image de la caméra est diffusée sans lui.</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
</context>
</TS>
