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
        <translation>Tunavo est conçu par Brambleworks pour ceux qui aiment la musique. Collez l&apos;adresse d&apos;une page et Tunavo enregistre sa musique au format et à la qualité de votre choix, avec ses étiquettes et, si vous le souhaitez, ses paroles ; listes de lecture et albums entiers compris. Il convertit aussi vos propres fichiers audio et vidéo dans le format audio dont vous avez besoin.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Pour en savoir plus, rendez-vous sur : </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Merci d&apos;écouter avec Tunavo.</translation>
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
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Ouvrir les réglages</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tunavo is starting up.</source>
        <translation>Tunavo démarre.</translation>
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
</context>
</TS>
