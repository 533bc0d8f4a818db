<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo est conçu par Brambleworks pour ceux qui aiment la musique. Collez l&apos;adresse d&apos;une page et Tunavo enregistre sa musique au format et à la qualité de votre choix, avec ses étiquettes et, si vous le souhaitez, ses paroles ; playlists et albums entiers compris. Il convertit aussi vos propres fichiers audio et vidéo dans le format audio dont vous avez besoin.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Pour en savoir plus, rendez-vous sur : </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Merci d&apos;écouter avec Tunavo.</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>Copier les informations de débogage</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>Le serveur des versions n&apos;envoie plus rien (aucune donnée depuis %1 secondes) : %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>Ce n&apos;est pas une adresse https : %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>Le serveur des versions a redirigé vers une adresse non https : %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 dépasse la taille autorisée de %2 Mo.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>Impossible d&apos;enregistrer le téléchargement : %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>Impossible de joindre le serveur des versions : %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>Le serveur des versions a répondu HTTP %1 pour %2</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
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
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Voir le fichier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments ?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>Aucun fichier converti pour l’instant</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>Les fichiers que vous convertissez apparaissent ici une fois terminés.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>Échec du téléchargement. Lisez la vidéo dans Chrome ou Firefox, puis réessayez.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>Échec de la conversion. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>Échec de la conversion.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>En attente de conversion...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Arrêté. Veuillez relancer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>Voulez-vous vraiment supprimer toutes les tâches de la file de conversion ?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>Voulez-vous vraiment supprimer les tâches de conversion sélectionnées ?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Tous les fichiers pris en charge</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>Aucun fichier à convertir</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Ajoutez des fichiers audio ou vidéo avec le bouton + ci-dessus, ou déposez-les ici. Choisissez ensuite un format et cliquez sur « Tout convertir ».</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Ouvrir Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Supprimer aussi le(s) fichier(s) d’origine.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno est déjà en cours d&apos;installation.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno ne publie aucune version pour cette machine (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>Recherche du Deno le plus récent...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 est à jour.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Deno %1 est ignoré : vous en êtes revenu.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Téléchargement de Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>La somme de contrôle publiée de %1 est illisible.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>Le Deno téléchargé ne correspond pas à sa somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Extraction de Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Essai de Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 est installé et sert de moteur JavaScript.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno non installé : %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno non mis à jour, la %1 reste utilisée : %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Attendez la fin de l&apos;installation de Deno.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>Le Deno installé par Tunavo n&apos;est plus utilisé ; ce sont les moteurs du système qui le sont.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>Retour à Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Le document de la version n&apos;indique aucun numéro de version valide.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>Il manque à la version %1 l&apos;un des fichiers %2 et %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La version %1 renvoie vers une adresse non https : %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>Le Deno téléchargé n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>Le Deno téléchargé n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>Le Deno téléchargé indique la version « %1 » au lieu de %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>Le Deno téléchargé n&apos;exécute pas de script : il a répondu « %1 ».</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive téléchargée : %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>L&apos;archive téléchargée ne contient aucun programme nommé %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>L&apos;archive téléchargée est endommagée : %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>Le programme de l&apos;archive dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Voir le fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n piste</numerusform>
            <numerusform>%n pistes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>En attente d&apos;analyse...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>En attente de téléchargement...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>Échec du téléchargement. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Autorisez la lecture des cookies dans les préférences, puis ouvrez l&apos;URL dans Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Voir le fichier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l&apos;URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ouvrir la page source</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments ?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>%1 tâches sont sélectionnées. Ouvrir les pages sources des %2 premières ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Aucun téléchargement pour l’instant</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>Les morceaux téléchargés apparaissent ici une fois terminés, prêts à être écoutés ou affichés dans leur dossier.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>Aucune URL dans le presse-papiers. Copiez d&apos;abord une URL.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous télécharger uniquement cette vidéo ou toute la playlist ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>%1 tâche existante a été ignorée.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>%1 tâches existantes ont été ignorées.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>Voulez-vous vraiment supprimer toutes les tâches de la file de téléchargement ?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l&apos;URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ouvrir la page source</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>Voulez-vous vraiment supprimer les tâches de téléchargement sélectionnées ?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Détails...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>Aucun téléchargement en cours</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Copiez l’adresse d’une page contenant de la musique, puis cliquez sur « Coller l’URL ». Vous pouvez aussi déposer des liens ici.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Versions stables</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Compilations nocturnes</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>Les compilations nocturnes suivent les changements des sites en moins d&apos;un jour, mais sont moins testées que les versions stables.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>Désormais, les mises à jour installent les compilations nocturnes de yt-dlp.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>Désormais, les mises à jour n&apos;installent que des versions stables.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Versions :</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>yt-dlp %1 reste utilisé jusqu&apos;à la sortie d&apos;une version stable plus récente. « %2 » revient dès maintenant aux versions stables.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Installer la version stable %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Rétrograder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Moteur de téléchargement</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>yt-dlp utilisé :</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Dernière publiée :</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>Moteur JavaScript :</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, plus récente que celle utilisée</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version inconnue</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, tenue à jour par Tunavo</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, choisie par vous : %2
Les mises à jour faites ici ne la changent pas.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, celle du système : %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>aucun trouvé : cliquez sur « Mettre à jour » pour installer yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>aucun trouvé. Le plus grand site vidéo en exige un : installez deno, node (version 22 ou ultérieure) ou qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obtenir un moteur JavaScript</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, installé par Tunavo (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Écartés : %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>aucun accepté par yt-dlp :</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>Impossible d&apos;ajouter ces fichiers :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>Le moteur de téléchargement n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Texte de l&apos;erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>FFmpeg est absent : installez le paquet ffmpeg.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>yt-dlp est absent : installez le paquet yt-dlp.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>Le disque est plein : libérez de l&apos;espace, puis réessayez.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>Le disque est plein : libérez de l&apos;espace sur %1, puis réessayez.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>Impossible d&apos;écrire dans le dossier de téléchargement : choisissez-en un autre dans les Préférences.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>Impossible d&apos;écrire dans %1 : autorisez l&apos;écriture ou choisissez un autre dossier dans les Préférences.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>Le téléchargement sera relancé après la mise à jour du moteur de téléchargement.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>Le site exige un navigateur connecté : activez les cookies dans les Préférences.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>Le moteur de téléchargement est obsolète : mettez-le à jour, puis réessayez.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>Le moteur de téléchargement a besoin d&apos;un moteur JavaScript : obtenez-en un, puis réessayez.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>Indisponible dans votre région ; un proxy (Préférences) peut aider.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>Le média est privé, supprimé ou indisponible.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>Le site a refusé trop de requêtes.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>Le téléchargement n&apos;avance plus.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>Le site ne fournit ce média qu&apos;à un navigateur connecté. Activez les cookies dans les Préférences et choisissez le navigateur avec lequel vous êtes connecté, puis réessayez.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>Le site a changé et le moteur de téléchargement (yt-dlp) ne le suit plus. Mettez à jour le moteur de téléchargement ; le téléchargement sera ensuite relancé.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>Le moteur de téléchargement a besoin d&apos;un moteur JavaScript pour ce site, et aucun qu&apos;il accepte n&apos;est installé. Obtenez-en un dans la fenêtre Moteur de téléchargement, puis réessayez.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>Le média n&apos;est pas disponible dans votre région. Il n&apos;est pas relancé automatiquement ; un proxy situé dans une autre région (Préférences) peut y accéder.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>Le média est privé, supprimé ou indisponible pour une autre raison. Il n&apos;est pas relancé automatiquement.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>Le site a refusé car trop de requêtes provenaient de cet ordinateur. Les téléchargements depuis ce site attendent un moment puis sont relancés ; activer les cookies dans les Préférences peut aider.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>Il n&apos;est pas relancé automatiquement.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>Il a déjà été relancé plusieurs fois ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>Le téléchargement a échoué. L&apos;erreur ci-dessous peut en indiquer la raison.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Activer les cookies...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Mettre à jour le moteur de téléchargement</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obtenir un moteur JavaScript</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>Téléchargé : %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>Converti : %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>Impossible de télécharger %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>Impossible de convertir %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n téléchargement a échoué</numerusform>
            <numerusform>%n téléchargements ont échoué</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n conversion a échoué</numerusform>
            <numerusform>%n conversions ont échoué</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n morceau téléchargé</numerusform>
            <numerusform>%n morceaux téléchargés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What succeeded, then what failed: &quot;12 songs downloaded, 1 failed&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Ouvrir les préférences</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Choisir le format</translation>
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
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Seuls des liens vers des pages web peuvent être déposés ici.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Seuls des fichiers et dossiers de cet ordinateur peuvent être déposés ici.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 trouvé, mais sa version est illisible</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 trouvé ; yt-dlp exige la %3 ou plus récente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Moteur de téléchargement...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Ouvrir le dossier des téléchargements</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Des tâches sont en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>Une liste de tâches n&apos;a pas pu être lue entièrement. Les tâches situées avant la partie endommagée ont été chargées et le fichier endommagé a été conservé sous :
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Voir le fichier</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>MessageBox8</name>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
</context>
<context>
    <name>Musicsuffix</name>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Confirmer la liste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Numéroter les noms de fichiers.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Récents d&apos;abord</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Anciens d&apos;abord</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Veuillez patienter : plus votre playlist contient de musique, plus l&apos;attente est longue.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>Échec de l&apos;analyse. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>Découper en %n piste selon les chapitres</numerusform>
            <numerusform>Découper en %n pistes selon les chapitres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>Nombre maximal de téléchargements simultanés :</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Paroles :</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Télécharger automatiquement les paroles</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Reprendre automatiquement les tâches inachevées au démarrage</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Écrire les balises de volume sonore (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>Les téléchargements et les conversions sont mesurés et balisés, afin que les lecteurs puissent jouer chaque morceau au même volume. L'audio n'est pas modifié.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Enregistrer les fichiers téléchargés dans :</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>Nombre maximal de conversions simultanées :</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Enregistrer les fichiers convertis dans :</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Activer le proxy</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>Aucun trousseau de clés disponible : le mot de passe est conservé jusqu&apos;à ce que vous quittiez.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Lire les cookies du navigateur :</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>Les sites qui vous demandent de vous connecter ou de confirmer que vous n’êtes pas un robot vous voient comme dans le navigateur où vous êtes connecté.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>« Automatique » prend le dernier navigateur utilisé, même installé en paquet Snap ou Flatpak.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Découper en pistes selon les chapitres</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>Un album mis en ligne comme une seule vidéo devient un dossier avec un fichier numéroté par chapitre.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>M’avertir lorsque des téléchargements ou des conversions se terminent en arrière-plan</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Utiliser les paroles synchronisées de LRCLIB quand la page n’en a pas</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Demande les paroles à lrclib.net d’après le titre, l’artiste et la durée du morceau. Les paroles synchronisées sont enregistrées à côté du morceau et le texte est ajouté à ses balises. Nécessite « Télécharger automatiquement les paroles » dans l’onglet Téléchargement.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Retirer les parties non musicales (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>Pour les vidéos que SponsorBlock connaît, les parties que ses utilisateurs ont marquées comme non musicales, comme les paroles avant et après la chanson, sont coupées du résultat.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion en cours...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>restantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 sur %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>Aucune version précédente à laquelle revenir.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Trop de requêtes</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connexion perdue</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>En attente d&apos;une nouvelle tentative (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>Téléchargement ou conversion de musique</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Rien ne correspond à « %1 ».</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>Impossible d&apos;obtenir les informations de mise à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Version : %1 | Taille : %2 | Date de sortie : %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Le document de la version n&apos;indique aucun numéro de version valide.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>Il manque à la version %1 l&apos;un des fichiers %2, %3 et %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La version %1 renvoie vers une adresse non https : %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>Le nouveau yt-dlp n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>Le nouveau yt-dlp indique la version « %1 » au lieu de %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>L&apos;autotest n&apos;a pas pu préparer sa page.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>L&apos;autotest n&apos;a pas pu écrire son fichier de paramètres.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>Le nouveau yt-dlp a échoué à son test : %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>aucun titre trouvé</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>Une autre mise à jour de yt-dlp est déjà en cours.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>Recherche de la dernière version de yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>La dernière version de yt-dlp est la %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 est à jour.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>yt-dlp %1 est ignoré : vous en êtes revenu.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>Vérification de yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>Impossible de lire la signature de la version : %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>Les sommes de contrôle de la version ne contiennent aucune ligne pour %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Téléchargement de yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>Le yt-dlp téléchargé ne correspond pas à sa somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>Essai de yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 est installé ; c&apos;est toujours votre propre réglage de yt-dlp qui décide lequel est utilisé.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 est installé et utilisé.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>La dernière version de yt-dlp est inconnue : %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp non mis à jour : %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp non mis à jour, la %1 reste utilisée : %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Attendez la fin de la mise à jour de yt-dlp en cours.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>Retour à yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>Retour au yt-dlp du système (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 reste utilisé : il est plus récent que la dernière version, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv n&apos;est pas installé : la mise à jour ne peut pas être vérifiée (paquet Debian gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>La clé des versions %1 est absente ou illisible.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>La version n&apos;a pas de signature.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>Impossible d&apos;écrire les fichiers temporaires pour vérifier la signature.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>La signature des sommes de contrôle de la version n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>Impossible de lancer gpgv : %1</translation>
    </message>
</context>
</TS>
