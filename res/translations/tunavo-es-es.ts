<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo está hecho por Brambleworks para quienes aman la música. Pega la dirección de una página y Tunavo guarda su música en el formato y la calidad que elijas, con etiquetas y, si quieres, con la letra; también playlists y álbumes completos. Además convierte tus propios archivos de audio y vídeo al formato de audio que necesites.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Para saber más, visita: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Gracias por escuchar con Tunavo.</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>Copiar información de depuración</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>El servidor de versiones dejó de enviar datos (nada en %1 segundos): %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>No es una dirección https: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>El servidor de versiones redirigió a una dirección que no es https: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 supera el máximo permitido de %2 MB.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>No se pudo guardar la descarga: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>No se pudo contactar con el servidor de versiones: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>El servidor de versiones respondió HTTP %1 para %2</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar archivo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>¿Seguro que quieres eliminar todos los elementos?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>¿Seguro que quieres eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>Aún no hay archivos convertidos</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>Los archivos que conviertas aparecerán aquí cuando terminen.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>Error en la descarga. Reproduce el vídeo en Chrome o Firefox e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>Error en la conversión. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>Error en la conversión.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>Esperando la conversión...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Detenido. Vuelve a iniciarlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>¿Seguro que quieres eliminar todas las tareas de la cola de conversión?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>¿Seguro que quieres eliminar las tareas de conversión seleccionadas?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Todos los archivos compatibles</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>No hay archivos para convertir</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Añade archivos de audio o vídeo con el botón + de arriba, o suéltalos aquí. Después elige un formato y pulsa «Convertir todo».</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Abrir Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Eliminar también los archivos originales.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno ya se está instalando.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno no publica ninguna versión para este equipo (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>Buscando el Deno más reciente...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 está actualizado.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Se omite Deno %1: volviste atrás desde esa versión.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Descargando Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>No se puede leer la suma de comprobación publicada de %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>El Deno descargado no coincide con su suma de comprobación publicada.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Descomprimiendo Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Probando Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 está instalado y se usa como entorno de JavaScript.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno no instalado: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno no actualizado, se sigue usando la %1: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Espera a que termine la instalación de Deno.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>El Deno instalado por Tunavo ya no se usa; se usan los entornos del sistema.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>De vuelta a Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>El documento de la versión no indica ningún número de versión válido.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>A la versión %1 le falta uno de los archivos %2 y %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La versión %1 apunta a una dirección que no es https: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>No se pudo iniciar el Deno descargado: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>El Deno descargado no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>El Deno descargado indica la versión «%1» en lugar de %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>El Deno descargado no ejecuta un script: respondió «%1».</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>No se puede abrir el archivo comprimido descargado: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>El archivo comprimido descargado no contiene ningún programa llamado %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>El archivo comprimido descargado está dañado: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>El programa del archivo comprimido supera los %1 MB.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Mostrar archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>Esperando el análisis...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>Esperando la descarga...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>Error en la descarga. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Permite leer las cookies en Preferencias y abre la URL en Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar archivo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ir a la página de origen</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>¿Seguro que quieres eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>¿Seguro que quieres eliminar todos los elementos?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>Hay %1 tareas seleccionadas. ¿Abrir las páginas de origen de las %2 primeras?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>¿Seguro que quieres eliminar este elemento?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Aún no hay descargas</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>Las canciones que descargues aparecerán aquí cuando terminen, listas para reproducir o mostrar en su carpeta.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>No hay ninguna URL en el portapapeles. Copia primero una URL.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>Este vídeo forma parte de una playlist. ¿Quieres descargar solo este vídeo o toda la playlist?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Descargar playlist</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>Se ha omitido %1 tarea existente.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>Se han omitido %1 tareas existentes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>¿Seguro que quieres eliminar todas las tareas de la cola de descargas?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ir a la página de origen</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>¿Seguro que quieres eliminar las tareas de descarga seleccionadas?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalles...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>No se está descargando nada</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Copia la dirección de una página con música y pulsa «Pegar URL». También puedes soltar enlaces aquí.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Versiones estables</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Compilaciones nocturnas</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>Las compilaciones nocturnas siguen los cambios de los sitios en menos de un día, con menos pruebas que las versiones estables.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>A partir de ahora, las actualizaciones instalan las compilaciones nocturnas de yt-dlp.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>A partir de ahora, las actualizaciones solo instalan versiones estables.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Versiones:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>yt-dlp %1 sigue en uso hasta que salga una versión estable más reciente. «%2» vuelve ahora a las versiones estables.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Instalar la versión estable %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motor de descarga</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>yt-dlp en uso:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Última publicada:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>Entorno de JavaScript:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, más reciente que la que está en uso</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versión desconocida</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, actualizada por Tunavo</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, elegida por ti: %2
Las actualizaciones de aquí no la cambian.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, la del sistema: %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>no se encontró: pulsa «Actualizar» para instalar yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>no se encontró ninguno. El mayor sitio de vídeos necesita uno: instala deno, node (versión 22 o posterior) o qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obtener entorno de JavaScript</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, instalado por Tunavo (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Descartados: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>ninguno que yt-dlp acepte:</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>No se pudieron añadir los archivos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>El motor de descarga no indicó ningún motivo.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Texto del error</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>Falta FFmpeg: instale el paquete ffmpeg.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>Falta yt-dlp: instale el paquete yt-dlp.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>El disco está lleno: libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>El disco está lleno: libere espacio en %1 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>No se puede escribir en la carpeta de descargas: elija otra en Preferencias.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>No se puede escribir en %1: permita la escritura o elija otra carpeta en Preferencias.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>Se volverá a intentar cuando se actualice el motor de descarga.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>El sitio pide un navegador con la sesión iniciada: active las cookies en Preferencias.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>El motor de descarga está desactualizado: actualícelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>El motor de descarga necesita un entorno de JavaScript: obtenga uno y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>No disponible en su región; un proxy (Preferencias) puede ayudar.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>El contenido es privado, se ha eliminado o no está disponible.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>El sitio ha rechazado demasiadas solicitudes.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>La descarga dejó de avanzar.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>Se interrumpió la conexión.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>El sitio solo entrega este contenido a un navegador con la sesión iniciada. Active las cookies en Preferencias y elija el navegador en el que ha iniciado sesión; después, vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>El sitio ha cambiado y el motor de descarga (yt-dlp) ya no lo sigue. Actualice el motor de descarga; después se volverá a intentar la descarga.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>El motor de descarga necesita un entorno de JavaScript para este sitio y no hay instalado ninguno que acepte. Obtenga uno en el cuadro Motor de descarga y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>El contenido no está disponible en su región. No se volverá a intentar automáticamente; un proxy en otra región (Preferencias) puede acceder a él.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>El contenido es privado, se ha eliminado o no está disponible por otro motivo. No se volverá a intentar automáticamente.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>El sitio ha rechazado la descarga porque llegaron demasiadas solicitudes desde este equipo. Las descargas de ese sitio esperan un tiempo y se vuelven a intentar; activar las cookies en Preferencias puede ayudar.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>No se volverá a intentar automáticamente.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>Ya se ha intentado varias veces; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>La descarga ha fallado. El error de abajo puede indicar el motivo.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Activar cookies...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Actualizar el motor de descarga</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obtener un entorno de JavaScript</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>Descargado: %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>No se pudo descargar %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>No se pudo convertir %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n descarga fallida</numerusform>
            <numerusform>%n descargas fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n conversión fallida</numerusform>
            <numerusform>%n conversiones fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n canción descargada</numerusform>
            <numerusform>%n canciones descargadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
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
            <numerusform>%n con error</numerusform>
            <numerusform>%n con errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Ir a Preferencias</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Seleccionar formato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Aquí solo se pueden soltar enlaces a páginas web.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Aquí solo se pueden soltar archivos y carpetas de este equipo.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 encontrado, pero no se puede leer su versión</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 encontrado; yt-dlp necesita la %3 o posterior</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Motor de descarga...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Abrir carpeta de descargas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Hay tareas en curso. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>No se pudo leer por completo una lista de tareas. Se cargaron las tareas anteriores a la parte dañada y el archivo dañado se guardó como:
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar archivo</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Igual que el original</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Añadiendo archivos...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Confirmar la lista</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Numerar los nombres de archivo.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Recientes primero</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Antiguos primero</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Ten paciencia: cuanta más música tenga la playlist, más tendrás que esperar.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>Error en el análisis. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>Dividir en %n pista por capítulos</numerusform>
            <numerusform>Dividir en %n pistas por capítulos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>Número máximo de descargas simultáneas:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>Descarga con un clic</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Letras:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Descargar las letras automáticamente</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Reanudar automáticamente las tareas pendientes al iniciar</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Escribir etiquetas de sonoridad (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>Las descargas y conversiones se miden y se etiquetan para que los reproductores puedan reproducir cada canción con el mismo volumen. El audio no se modifica.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Guardar los archivos descargados en:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>Número máximo de conversiones simultáneas:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Guardar los archivos convertidos en:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Activar proxy</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Requiere autenticación</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>No hay ningún llavero disponible: la contraseña se conserva hasta que salgas.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Leer las cookies del navegador:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>Los sitios que le piden iniciar sesión o confirmar que no es un bot le ven como en el navegador en el que ha iniciado sesión.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>«Automático» toma el navegador que usó por última vez, también si está instalado como paquete Snap o Flatpak.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Dividir en pistas por capítulos</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>Un álbum subido como un solo vídeo se convierte en una carpeta con un archivo numerado por capítulo.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>Avisarme cuando las descargas y conversiones terminen en segundo plano</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Usar letras sincronizadas de LRCLIB cuando la página no tiene</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Pide la letra a lrclib.net por el título, el artista y la duración de la canción. Las letras sincronizadas se guardan junto a la canción y el texto se añade a sus etiquetas. Requiere «Descargar las letras automáticamente» en la pestaña Descarga.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Quitar las partes que no son música (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>En los vídeos que SponsorBlock conoce, se recortan del resultado las partes que sus usuarios marcaron como no musicales, como la charla antes y después de la canción.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>restantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 de %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>No hay ninguna versión anterior a la que volver.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Demasiadas solicitudes</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>conexión perdida</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>Esperando para reintentar (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>Descargando o convirtiendo música</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Nada coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>¡Hay una nueva versión disponible!</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Tienes la versión más reciente.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>No se pudo obtener la información de actualización. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versión: %1 | Tamaño: %2 | Fecha de publicación: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>El documento de la versión no indica ningún número de versión válido.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>A la versión %1 le falta uno de los archivos %2, %3 y %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>La versión %1 apunta a una dirección que no es https: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>El nuevo yt-dlp no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>El nuevo yt-dlp indica la versión «%1» en lugar de %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>La autoprueba no pudo preparar su página.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>La autoprueba no pudo escribir su archivo de parámetros.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>El nuevo yt-dlp no superó la prueba: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>no se encontró ningún título</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>Ya hay otra actualización de yt-dlp en curso.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>Buscando la última versión de yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>La última versión de yt-dlp es la %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 está actualizado.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>Se omite yt-dlp %1: volviste atrás desde esa versión.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>Comprobando yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>No se pudo leer la firma de la versión: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>Las sumas de comprobación de la versión no tienen ninguna línea para %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Descargando yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>El yt-dlp descargado no coincide con su suma de comprobación publicada.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>Probando yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 está instalado; tu propio ajuste de yt-dlp sigue decidiendo cuál se ejecuta.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 está instalado y en uso.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>No se conoce la última versión de yt-dlp: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp no actualizado: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp no actualizado, se sigue usando la %1: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Espera a que termine la actualización de yt-dlp en curso.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>De vuelta a yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>De vuelta al yt-dlp del sistema (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 sigue en uso: es más reciente que la última versión, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv no está instalado, así que no se puede verificar la actualización (paquete de Debian gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>La clave de las versiones %1 falta o no se puede leer.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>La versión no tiene firma.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>No se pudieron escribir los archivos temporales para comprobar la firma.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>La firma de las sumas de comprobación de la versión no es válida.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>No se pudo iniciar gpgv: %1</translation>
    </message>
</context>
</TS>
