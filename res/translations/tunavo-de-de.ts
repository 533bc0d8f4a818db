<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo wird von Brambleworks für alle gemacht, die Musik lieben. Fügen Sie die Adresse einer Seite ein, und Tunavo speichert ihre Musik im gewünschten Format und in der gewünschten Qualität, mit Tags und auf Wunsch mit Liedtexten; auch ganze Playlists und Alben. Außerdem wandelt es Ihre eigenen Audio- und Videodateien in das Audioformat um, das Sie brauchen.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Mehr erfahren Sie unter: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Danke, dass Sie mit Tunavo Musik hören.</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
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
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Originaldatei(en) ebenfalls löschen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Zu den Einstellungen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tunavo is starting up.</source>
        <translation>Tunavo wird gestartet.</translation>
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
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
</context>
</TS>
