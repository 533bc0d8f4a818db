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
    <message>
        <source>Copy debugging information</source>
        <translation>Debug-Informationen kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>Der Release-Server sendet nicht mehr (seit %1 Sekunden keine Daten): %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>Keine https-Adresse: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>Der Release-Server hat auf eine Adresse ohne https umgeleitet: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 ist größer als die erlaubten %2 MB.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>Der Download konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>Der Release-Server ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>Der Release-Server antwortete mit HTTP %1 für %2</translation>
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
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Datei anzeigen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Möchten Sie die ausgewählten Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>Noch keine umgewandelten Dateien</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>Dateien, die Sie umwandeln, erscheinen hier, sobald sie fertig sind.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>Download fehlgeschlagen. Spielen Sie das Video in Chrome oder Firefox ab und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>Umwandlung fehlgeschlagen. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>Umwandlung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>Warten auf Umwandlung...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Angehalten. Bitte erneut starten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>Möchten Sie wirklich alle Aufgaben aus der Umwandlungswarteschlange löschen?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>Die Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>Möchten Sie die ausgewählten Umwandlungsaufgaben wirklich löschen?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>Keine Dateien zum Umwandeln</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Fügen Sie mit der Schaltfläche + oben Audio- oder Videodateien hinzu oder ziehen Sie sie hierher. Wählen Sie dann ein Format und klicken Sie auf »Alle umwandeln«.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Tunavo öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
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
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno wird bereits installiert.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno veröffentlicht keine Version für diesen Rechner (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>Das neueste Deno wird gesucht...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 ist aktuell.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Deno %1 wird ausgelassen: Sie sind davon zurückgewechselt.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Deno %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>Die veröffentlichte Prüfsumme von %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>Das heruntergeladene Deno stimmt nicht mit der veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Deno %1 wird entpackt...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Deno %1 wird getestet...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 ist installiert und wird als JavaScript-Laufzeit verwendet.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno nicht installiert: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno nicht aktualisiert, %1 bleibt in Gebrauch: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Warten Sie, bis die Installation von Deno endet.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>Das von Tunavo installierte Deno wird nicht mehr verwendet, sondern die Laufzeiten des Systems.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>Zurück zu Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Das Release-Dokument nennt keine gültige Version.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>Dem Release %1 fehlt eine der Dateien %2 und %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>Das Release %1 verweist auf eine Adresse ohne https: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>Das heruntergeladene Deno ließ sich nicht starten: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>Das heruntergeladene Deno hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>Das heruntergeladene Deno meldet Version „%1“ statt %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>Das heruntergeladene Deno führt kein Skript aus: Es antwortete „%1“.</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>Das heruntergeladene Archiv lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>Das heruntergeladene Archiv enthält kein Programm namens %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>Das heruntergeladene Archiv ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>Das Programm im Archiv ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Datei anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>Warten auf Analyse...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>Warten auf Download...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>Download fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Erlauben Sie in den Einstellungen das Lesen von Cookies und öffnen Sie die URL dann in Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Datei anzeigen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Quellseite öffnen</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Möchten Sie die ausgewählten Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>%1 Aufgaben sind ausgewählt. Die Quellseiten der ersten %2 öffnen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>Heruntergeladene Titel erscheinen hier, sobald sie fertig sind – bereit zum Abspielen oder zum Anzeigen im Ordner.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>Keine URL in der Zwischenablage. Bitte kopieren Sie zuerst eine URL.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>Dieses Video gehört zu einer Playlist. Möchten Sie nur diesen Clip oder die ganze Playlist herunterladen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Clip herunterladen</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>%1 bereits vorhandene Aufgabe wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>%1 bereits vorhandene Aufgaben wurden übersprungen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>Möchten Sie wirklich alle Aufgaben aus der Download-Warteschlange löschen?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Quellseite öffnen</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>Möchten Sie die ausgewählten Download-Aufgaben wirklich löschen?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>Es wird nichts heruntergeladen</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Kopieren Sie die Adresse einer Seite mit Musik und klicken Sie dann auf »URL einfügen«. Sie können Links auch hierher ziehen.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Stabile Versionen</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Nightly-Builds</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>Nightly-Builds folgen Änderungen der Websites innerhalb eines Tages, sind aber weniger getestet als stabile Versionen.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>Ab jetzt installieren Aktualisierungen die Nightly-Builds von yt-dlp.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>Ab jetzt installieren Aktualisierungen nur stabile Versionen.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Versionen:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>yt-dlp %1 bleibt in Gebrauch, bis eine neuere stabile Version erscheint. „%2“ kehrt sofort zu stabilen Versionen zurück.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Stabile %1 installieren</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Zurückrollen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Download-Engine</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>Verwendetes yt-dlp:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>JavaScript-Laufzeit:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, neuer als die verwendete</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>wird gesucht...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, wird von Tunavo aktuell gehalten</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, von Ihnen festgelegt: %2
Updates hier ändern daran nichts.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, vom System: %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>keines gefunden: Klicken Sie auf „Aktualisieren“, um yt-dlp zu installieren</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>keine gefunden. Die größte Videoseite braucht eine: Installieren Sie deno, node (Version 22 oder neuer) oder qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>JavaScript-Laufzeit holen</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, von Tunavo installiert (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Übergangen: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>keine, die yt-dlp akzeptiert:</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>Diese Dateien konnten nicht hinzugefügt werden:</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>Die Download-Engine hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Fehlertext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>FFmpeg fehlt: Installieren Sie das Paket ffmpeg.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>yt-dlp fehlt: Installieren Sie das Paket yt-dlp.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>Der Datenträger ist voll: Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>Der Datenträger ist voll: Geben Sie auf %1 Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>In den Download-Ordner kann nicht geschrieben werden: Wählen Sie in den Einstellungen einen anderen.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>In %1 kann nicht geschrieben werden: Erlauben Sie es oder wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>Der Download wird nach dem Update der Download-Engine erneut versucht.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>Die Website verlangt einen angemeldeten Browser: Aktivieren Sie Cookies in den Einstellungen.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>Die Download-Engine ist veraltet: Aktualisieren Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>Die Download-Engine braucht eine JavaScript-Laufzeit: Holen Sie eine und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>In Ihrer Region nicht verfügbar; ein Proxy (Einstellungen) kann helfen.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>Das Medium ist privat, entfernt oder nicht verfügbar.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>Die Website hat zu viele Anfragen abgelehnt.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>Der Download kommt nicht mehr voran.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>Die Verbindung ist abgebrochen.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>Die Website gibt dieses Medium nur an einen angemeldeten Browser heraus. Aktivieren Sie Cookies in den Einstellungen, wählen Sie den Browser, in dem Sie angemeldet sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>Die Website hat sich geändert, und die Download-Engine (yt-dlp) kommt damit nicht mehr zurecht. Aktualisieren Sie die Download-Engine; der Download wird danach erneut versucht.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>Die Download-Engine braucht für diese Website eine JavaScript-Laufzeit, und keine, die sie akzeptiert, ist installiert. Holen Sie eine im Dialog „Download-Engine“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>Das Medium ist in Ihrer Region nicht verfügbar. Es wird nicht von selbst erneut versucht; ein Proxy in einer anderen Region (Einstellungen) kann es erreichen.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>Das Medium ist privat, entfernt oder anderweitig nicht verfügbar. Es wird nicht von selbst erneut versucht.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>Die Website hat abgelehnt, weil zu viele Anfragen von diesem Computer kamen. Downloads von ihr warten eine Weile und werden erneut versucht; Cookies in den Einstellungen zu aktivieren kann helfen.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>Es wird nicht von selbst erneut versucht.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>Es wurde bereits mehrmals erneut versucht; versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>Der Download ist fehlgeschlagen. Der Fehler unten nennt vielleicht den Grund.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Cookies aktivieren...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Download-Engine aktualisieren</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>JavaScript-Laufzeit holen</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 heruntergeladen</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 umgewandelt</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>%1 konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>%1 konnte nicht umgewandelt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n Download fehlgeschlagen</numerusform>
            <numerusform>%n Downloads fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n Umwandlung fehlgeschlagen</numerusform>
            <numerusform>%n Umwandlungen fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n Titel heruntergeladen</numerusform>
            <numerusform>%n Titel heruntergeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n Datei umgewandelt</numerusform>
            <numerusform>%n Dateien umgewandelt</numerusform>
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
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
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
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Format auswählen</translation>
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
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Hier können nur Links zu Webseiten abgelegt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Hier können nur Dateien und Ordner auf diesem Computer abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 gefunden, aber seine Version ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 gefunden; yt-dlp braucht %3 oder neuer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Download-Engine...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Einige Aufgaben laufen noch. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>Eine Aufgabenliste konnte nicht vollständig gelesen werden. Die Aufgaben vor der beschädigten Stelle wurden geladen; die beschädigte Datei wurde aufbewahrt als:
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
        <translation>Download</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle umwandeln</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Datei anzeigen</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Liste bestätigen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Dateinamen nummerieren.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Bitte haben Sie etwas Geduld: Je mehr Musik die Playlist enthält, desto länger dauert es.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>Analyse fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>In %n Titel nach Kapiteln aufteilen</numerusform>
            <numerusform>In %n Titel nach Kapiteln aufteilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>Maximale Anzahl gleichzeitiger Downloads:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>1-Klick-Download</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Liedtexte:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Liedtexte automatisch herunterladen</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Unvollständige Aufgaben beim Start automatisch fortsetzen</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Lautheits-Tags schreiben (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>Downloads und Konvertierungen werden gemessen und markiert, damit Player jedes Lied gleich laut abspielen können. Der Ton selbst wird nicht verändert.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Heruntergeladene Dateien speichern in:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>Maximale Anzahl gleichzeitiger Umwandlungen:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Umgewandelte Dateien speichern in:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Proxy aktivieren</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>Kein Schlüsselbund verfügbar: Das Passwort wird nur bis zum Beenden behalten.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Cookies aus dem Browser lesen:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>Websites, die eine Anmeldung oder die Bestätigung verlangen, dass Sie kein Bot sind, sehen Sie wie im Browser, in dem Sie angemeldet sind.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>„Automatisch“ nimmt den zuletzt benutzten Browser, auch wenn er als Snap- oder Flatpak-Paket installiert ist.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Nach Kapiteln in Titel aufteilen</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>Ein als ein Video hochgeladenes Album wird zu einem Ordner mit einer nummerierten Datei pro Kapitel.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>Benachrichtigen, wenn Downloads und Umwandlungen im Hintergrund fertig werden</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Synchronisierte Liedtexte von LRCLIB verwenden, wenn die Seite keine hat</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Fragt lrclib.net mit Titel, Interpret und Länge des Liedes nach dem Liedtext. Synchronisierte Liedtexte werden neben dem Lied gespeichert, der Text kommt in seine Tags. Setzt „Liedtexte automatisch herunterladen“ auf der Seite „Download“ voraus.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Nicht-musikalische Teile entfernen (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>Bei Videos, die SponsorBlock kennt, werden die Teile, die seine Nutzer als nicht musikalisch markiert haben, etwa Gerede vor und nach dem Lied, aus dem Ergebnis geschnitten.</translation>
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
    <message>
        <source>Converting...</source>
        <translation>Wird umgewandelt...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>verbleibend</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 von %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>Es gibt keine frühere Version, zu der Sie zurückkehren können.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Zu viele Anfragen</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>stockt</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>Warten auf neuen Versuch (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>Musik wird heruntergeladen oder umgewandelt</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Nichts passt zu »%1«.</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Eine neue Version ist verfügbar!</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>Update-Informationen konnten nicht abgerufen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Version: %1 | Größe: %2 | Veröffentlicht: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Das Release-Dokument nennt keine gültige Version.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>Dem Release %1 fehlt eine der Dateien %2, %3 und %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>Das Release %1 verweist auf eine Adresse ohne https: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>Das neue yt-dlp hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>Das neue yt-dlp meldet die Version „%1“ statt %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>Der Selbsttest konnte seine Testseite nicht vorbereiten.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>Der Selbsttest konnte seine Parameterdatei nicht schreiben.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>Das neue yt-dlp hat den Testlauf nicht bestanden: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>kein Titel gefunden</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>Es läuft bereits ein anderes yt-dlp-Update.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>Suche nach dem neuesten yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>Das neueste yt-dlp ist %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 ist aktuell.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>yt-dlp %1 wird ausgelassen: Sie sind davon zurückgewechselt.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>yt-dlp %1 wird geprüft...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>Die Signatur des Releases konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>Die Prüfsummen des Releases enthalten keine Zeile für %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>yt-dlp %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>Das heruntergeladene yt-dlp stimmt nicht mit der veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>yt-dlp %1 wird getestet...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 ist installiert; welches ausgeführt wird, bestimmt weiterhin Ihre eigene yt-dlp-Einstellung.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 ist installiert und wird verwendet.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>Das neueste yt-dlp ist nicht bekannt: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp nicht aktualisiert: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp nicht aktualisiert, %1 bleibt in Gebrauch: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Warten Sie, bis das laufende yt-dlp-Update beendet ist.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>Zurück zu yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>Zurück zum yt-dlp des Systems (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 bleibt in Gebrauch: Es ist neuer als die neueste Version, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv ist nicht installiert, daher kann das Update nicht geprüft werden (Debian-Paket gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>Der Release-Schlüssel %1 fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>Das Release hat keine Signatur.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>Temporäre Dateien zum Prüfen der Signatur konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>Die Signatur der Prüfsummen des Releases ist ungültig.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>gpgv konnte nicht gestartet werden: %1</translation>
    </message>
</context>
</TS>
