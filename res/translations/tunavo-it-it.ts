<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo è realizzato da Brambleworks per chi ama la musica. Incolla l&apos;indirizzo di una pagina e Tunavo ne salva la musica nel formato e nella qualità che scegli, con i tag e, se vuoi, con i testi; anche playlist e album interi. Converte inoltre i tuoi file audio e video nel formato audio che ti serve.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Per saperne di più visita: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Grazie di ascoltare con Tunavo.</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Non chiedere più</translation>
    </message>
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
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Elimina anche i file originali.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Vai alle impostazioni</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tunavo is starting up.</source>
        <translation>Avvio di Tunavo in corso.</translation>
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
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Cinese (tradizionale)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
</context>
</TS>
