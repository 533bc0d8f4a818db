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
    <message>
        <source>Copy debugging information</source>
        <translation>Copia informazioni di debug</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>Il server delle release ha smesso di inviare dati (nessun dato da %1 secondi): %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>Non è un indirizzo https: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>Il server delle release ha reindirizzato a un indirizzo non https: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 supera il limite consentito di %2 MB.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>Impossibile salvare il download: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>Impossibile raggiungere il server delle release: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>Il server delle release ha risposto HTTP %1 per %2</translation>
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
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Vuoi davvero eliminare tutti gli elementi?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Vuoi davvero eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>Ancora nessun file convertito</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>I file che converti compaiono qui quando sono pronti.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>Download non riuscito. Riproduci il video in Chrome o Firefox e riprova.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>Conversione non riuscita. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>Conversione non riuscita.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>In attesa di conversione...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Interrotto. Avvialo di nuovo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>Vuoi davvero eliminare tutte le attività dalla coda di conversione?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>Il file non esiste: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>Vuoi davvero eliminare le attività di conversione selezionate?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Tutti i file supportati</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>Nessun file da convertire</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Aggiungi file audio o video con il pulsante + qui sopra, oppure trascinali qui. Poi scegli un formato e premi «Converti tutto».</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Apri Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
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
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno è già in fase di installazione.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno non pubblica una versione per questo computer (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>Ricerca del Deno più recente...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 è aggiornato.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Deno %1 viene saltato: ne sei tornato indietro.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Download di Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>Il checksum pubblicato di %1 non è leggibile.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>Il Deno scaricato non corrisponde al checksum pubblicato.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Estrazione di Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Prova di Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 è installato e in uso come runtime JavaScript.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno non installato: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno non aggiornato, resta in uso la %1: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Attendi la fine dell&apos;installazione di Deno.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>Il Deno installato da Tunavo non è più usato; si usano i runtime del sistema.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>Tornato a Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Il documento della release non indica una versione valida.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>Nella release %1 manca uno dei file %2 e %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La release %1 rimanda a un indirizzo non https: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>Impossibile avviare il Deno scaricato: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>Il Deno scaricato non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>Il Deno scaricato indica la versione &quot;%1&quot; invece di %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>Il Deno scaricato non esegue uno script: ha risposto &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>Impossibile aprire l&apos;archivio scaricato: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>L&apos;archivio scaricato non contiene alcun programma di nome %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>L&apos;archivio scaricato è danneggiato: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>Il programma nell&apos;archivio supera %1 MB.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n traccia</numerusform>
            <numerusform>%n tracce</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>In attesa di analisi...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>In attesa di download...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>Download non riuscito. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Consenti la lettura dei cookie nelle impostazioni, poi apri l&apos;URL con Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copia URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Vai alla pagina di origine</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Vuoi davvero eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Vuoi davvero eliminare tutti gli elementi?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>Sono selezionate %1 attività. Aprire le pagine di origine delle prime %2?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>Vuoi davvero eliminare questo elemento?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Ancora nessun download</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>I brani che scarichi compaiono qui quando sono pronti, da ascoltare o da mostrare nella loro cartella.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>Nessun URL negli appunti. Copia prima un URL.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>Questo video fa parte di una playlist. Vuoi scaricare solo questo video o l&apos;intera playlist?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>%1 attività già presente è stata saltata.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>%1 attività già presenti sono state saltate.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>Vuoi davvero eliminare tutte le attività dalla coda di download?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copia URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Vai alla pagina di origine</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>Vuoi davvero eliminare le attività di download selezionate?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Dettagli...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>Nessun download in corso</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Copia l’indirizzo di una pagina con musica, poi premi «Incolla URL». Puoi anche trascinare qui i link.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Versioni stabili</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Build notturne</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>Le build notturne seguono le modifiche dei siti entro un giorno, con meno test delle versioni stabili.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>D&apos;ora in poi gli aggiornamenti installano le build notturne di yt-dlp.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>D&apos;ora in poi gli aggiornamenti installano solo versioni stabili.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Versioni:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>yt-dlp %1 resta in uso finché non esce una versione stabile più recente. «%2» torna subito alle versioni stabili.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Installa la versione stabile %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motore di download</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>yt-dlp in uso:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Ultima pubblicata:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>Runtime JavaScript:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, più recente di quella in uso</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>ricerca in corso...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versione sconosciuta</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, mantenuta aggiornata da Tunavo</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, impostata da te: %2
Gli aggiornamenti da qui non la cambiano.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, quella di sistema: %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>nessuno trovato: premi &quot;Aggiorna&quot; per installare yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>nessuno trovato. Il più grande sito di video ne richiede uno: installa deno, node (versione 22 o successiva) o qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Ottieni runtime JavaScript</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, installato da Tunavo (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Scartati: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>nessuno accettato da yt-dlp:</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>Impossibile aggiungere i file:</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>Il motore di download non ha indicato alcun motivo.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Testo dell&apos;errore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>FFmpeg non è presente: installa il pacchetto ffmpeg.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>yt-dlp non è presente: installa il pacchetto yt-dlp.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>Il disco è pieno: libera un po&apos; di spazio, poi riprova.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>Il disco è pieno: libera un po&apos; di spazio su %1, poi riprova.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>Impossibile scrivere nella cartella di download: scegline un&apos;altra nelle Impostazioni.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>Impossibile scrivere in %1: consenti la scrittura o scegli un&apos;altra cartella nelle Impostazioni.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>Verrà riprovato dopo l&apos;aggiornamento del motore di download.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>Il sito richiede un browser con accesso effettuato: attiva i cookie nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>Il motore di download non è aggiornato: aggiornalo, poi riprova.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>Il motore di download richiede un runtime JavaScript: ottienine uno, poi riprova.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>Non disponibile nella tua regione; un proxy (Impostazioni) potrebbe aiutare.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>Il contenuto è privato, rimosso o non disponibile.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>Il sito ha rifiutato troppe richieste.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>Il download si è bloccato.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>La connessione si è interrotta.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>Il sito fornisce questo contenuto solo a un browser con accesso effettuato. Attiva i cookie nelle Impostazioni e scegli il browser con cui hai effettuato l&apos;accesso, poi riprova.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>Il sito è cambiato e il motore di download (yt-dlp) non lo segue più. Aggiorna il motore di download; il download verrà poi riprovato.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>Il motore di download richiede un runtime JavaScript per questo sito e non ne è installato nessuno che accetti. Ottienine uno nella finestra Motore di download, poi riprova.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>Il contenuto non è disponibile nella tua regione. Non verrà riprovato automaticamente; un proxy in un&apos;altra regione (Impostazioni) potrebbe raggiungerlo.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>Il contenuto è privato, rimosso o comunque non disponibile. Non verrà riprovato automaticamente.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>Il sito ha rifiutato perché da questo computer sono arrivate troppe richieste. I download da questo sito attendono un po&apos; e vengono riprovati; attivare i cookie nelle Impostazioni può aiutare.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>Non verrà riprovato automaticamente.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>È stato riprovato alcune volte; riprova più tardi.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>Il download non è riuscito. L&apos;errore qui sotto potrebbe spiegarne il motivo.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Attiva i cookie...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Aggiorna il motore di download</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Ottieni un runtime JavaScript</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>Scaricato: %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>Convertito: %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>Impossibile scaricare %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>Impossibile convertire %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n download non riuscito</numerusform>
            <numerusform>%n download non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n conversione non riuscita</numerusform>
            <numerusform>%n conversioni non riuscite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n brano scaricato</numerusform>
            <numerusform>%n brani scaricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n file convertito</numerusform>
            <numerusform>%n file convertiti</numerusform>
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
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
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
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Seleziona formato</translation>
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
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Qui si possono rilasciare solo link a pagine web.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Qui si possono rilasciare solo file e cartelle di questo computer.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 trovato, ma non se ne legge la versione</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 trovato; yt-dlp richiede la %3 o successiva</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Motore di download...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Apri cartella dei download</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Apri cartella dei log</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Alcune attività sono in corso. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>Non è stato possibile leggere completamente un elenco di attività. Le attività precedenti alla parte danneggiata sono state caricate e il file danneggiato è stato conservato come:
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
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostra file</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Aggiunta dei file...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Conferma l&apos;elenco</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Numera i nomi dei file.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Dal più recente</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Dal più vecchio</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Abbi pazienza: più musica contiene la playlist, più lunga sarà l&apos;attesa.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>Analisi non riuscita. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>Dividi in %n traccia per capitoli</numerusform>
            <numerusform>Dividi in %n tracce per capitoli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Impostazioni</translation>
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
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>Numero massimo di download simultanei:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>Download con un clic</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Testi:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Scarica automaticamente i testi</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Riprendi automaticamente le attività incomplete all&apos;avvio</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Scrivi i tag di loudness (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>I download e le conversioni vengono misurati e taggati, così i lettori possono riprodurre ogni brano allo stesso volume. L'audio non viene modificato.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Salva i file scaricati in:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>Numero massimo di conversioni simultanee:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Salva i file convertiti in:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Abilita proxy</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Autenticazione richiesta</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>Nessun portachiavi disponibile: la password viene conservata fino alla chiusura.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Leggi i cookie dal browser:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>I siti che chiedono di accedere o di confermare che non sei un bot ti vedono come nel browser in cui hai eseguito l’accesso.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>«Automatico» usa l’ultimo browser utilizzato, anche se installato come pacchetto Snap o Flatpak.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Dividi in tracce per capitoli</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>Un album caricato come un unico video diventa una cartella con un file numerato per capitolo.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>Avvisami quando download e conversioni terminano in background</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Usa i testi sincronizzati di LRCLIB quando la pagina non li ha</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Chiede il testo a lrclib.net in base a titolo, artista e durata del brano. I testi sincronizzati vengono salvati accanto al brano e le parole vengono inserite nei suoi tag. Richiede «Scarica automaticamente i testi» nella scheda Download.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Rimuovi le parti non musicali (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>Per i video che SponsorBlock conosce, le parti che i suoi utenti hanno segnato come non musicali, come le chiacchiere prima e dopo il brano, vengono tagliate dal risultato.</translation>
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
    <message>
        <source>Converting...</source>
        <translation>Conversione in corso...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>rimanenti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 di %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>Non c&apos;è una versione precedente a cui tornare.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Troppe richieste</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connessione persa</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>In attesa di riprovare (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>Download o conversione di musica in corso</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Nessun elemento corrisponde a «%1».</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione!</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Stai usando la versione più recente.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>Impossibile ottenere le informazioni sull&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versione: %1 | Dimensione: %2 | Data di rilascio: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>Il documento della release non indica una versione valida.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>Alla release %1 manca uno dei file %2, %3 e %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La release %1 rimanda a un indirizzo non https: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>Il nuovo yt-dlp non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>Il nuovo yt-dlp indica la versione &quot;%1&quot; invece di %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>Il test automatico non è riuscito a preparare la sua pagina.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>Il test automatico non è riuscito a scrivere il file dei parametri.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>Il nuovo yt-dlp non ha superato il test: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>nessun titolo trovato</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>È già in corso un altro aggiornamento di yt-dlp.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>Ricerca dell&apos;ultima versione di yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>L&apos;ultima versione di yt-dlp è la %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 è aggiornato.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>yt-dlp %1 viene saltato: ne sei tornato indietro.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>Verifica di yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>Impossibile leggere la firma della release: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>I checksum della release non contengono una riga per %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Download di yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>Il file yt-dlp scaricato non corrisponde al checksum pubblicato.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>Prova di yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 è installato; quale viene eseguito lo decide ancora la tua impostazione di yt-dlp.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 è installato e in uso.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>L&apos;ultima versione di yt-dlp non è nota: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp non aggiornato: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp non aggiornato, resta in uso la %1: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Attendi la fine dell&apos;aggiornamento di yt-dlp in corso.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>Tornato a yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>Tornato allo yt-dlp del sistema (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 resta in uso: è più recente dell&apos;ultima versione, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv non è installato, quindi l&apos;aggiornamento non può essere verificato (pacchetto Debian gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>La chiave della release %1 manca o non è leggibile.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>La release non ha una firma.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>Impossibile scrivere i file temporanei per verificare la firma.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>La firma dei checksum della release non è valida.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>Impossibile avviare gpgv: %1</translation>
    </message>
</context>
</TS>
