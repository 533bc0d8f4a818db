<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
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
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>O Tunavo é feito pela Brambleworks para quem adora música. Cole o endereço de uma página e o Tunavo guarda a sua música no formato e na qualidade que escolher, com etiquetas e, se quiser, com a letra; playlists e álbuns completos incluídos. Também converte os seus próprios ficheiros de áudio e vídeo para o formato de áudio de que precisa.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>Para saber mais, visite: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Obrigado por ouvir com o Tunavo.</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>Copiar informações de depuração</translation>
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
        <translation>O servidor de versões deixou de enviar dados (nada durante %1 segundos): %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>Não é um endereço https: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>O servidor de versões redirecionou para um endereço que não é https: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 excede o máximo permitido de %2 MB.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>Não foi possível guardar a transferência: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>Não foi possível contactar o servidor de versões: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>O servidor de versões respondeu HTTP %1 para %2</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar ficheiro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Tem a certeza de que pretende eliminar todos os itens?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Tem a certeza de que pretende eliminar os itens selecionados?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>Ainda não há ficheiros convertidos</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>Os ficheiros que converter aparecem aqui quando estiverem prontos.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>A transferência falhou. Reproduza o vídeo no Chrome ou no Firefox e tente novamente.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>A conversão falhou. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>A conversão falhou.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>A aguardar conversão...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Parado. Inicie novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>Tem a certeza de que pretende eliminar todas as tarefas da fila de conversão?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>O ficheiro não existe: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>Tem a certeza de que pretende eliminar as tarefas de conversão selecionadas?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Todos os ficheiros suportados</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Ficheiros de vídeo</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Ficheiros de áudio</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>Não há ficheiros para converter</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Adicione ficheiros de áudio ou vídeo com o botão + acima, ou largue-os aqui. Depois escolha um formato e clique em «Converter tudo».</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Abrir o Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Eliminar também o(s) ficheiro(s) original(is).</translation>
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
        <translation>O Deno já está a ser instalado.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>O Deno não publica nenhuma versão para este computador (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>A procurar o Deno mais recente...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>O Deno %1 está atualizado.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>O Deno %1 é ignorado: voltou atrás a partir dessa versão.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>A transferir o Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>Não é possível ler a soma de verificação publicada de %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>O Deno transferido não corresponde à soma de verificação publicada.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Não é possível escrever em %1.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>A extrair o Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>A testar o Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>O Deno %1 está instalado e é usado como ambiente JavaScript.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno não instalado: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno não atualizado, a %1 continua em uso: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Aguarde até a instalação do Deno terminar.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>O Deno instalado pelo Tunavo deixa de ser usado; são usados os ambientes do sistema.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>De volta ao Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>O documento da versão não indica nenhum número de versão válido.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>Falta à versão %1 um dos ficheiros %2 e %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>A versão %1 aponta para um endereço que não é https: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>Não foi possível iniciar o Deno transferido: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>O Deno transferido não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>O Deno transferido indica a versão &quot;%1&quot; em vez de %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>O Deno transferido não executa um script: respondeu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>Não é possível abrir o arquivo transferido: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>O arquivo transferido não contém nenhum programa chamado %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>O arquivo transferido está danificado: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>O programa no arquivo excede %1 MB.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Mostrar ficheiro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n faixa</numerusform>
            <numerusform>%n faixas</numerusform>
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
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>A aguardar análise...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>A aguardar transferência...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>A transferência falhou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>A analisar...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Permita a leitura de cookies nas definições e abra o URL no Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar ficheiro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ir para a página de origem</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Tem a certeza de que pretende eliminar os itens selecionados?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Tem a certeza de que pretende eliminar todos os itens?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>Estão selecionadas %1 tarefas. Abrir as páginas de origem das primeiras %2?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>Tem a certeza de que pretende eliminar este item?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Ainda não há transferências</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>As músicas que transferir aparecem aqui quando estiverem prontas, para ouvir ou mostrar na pasta.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>Não há nenhum URL na área de transferência. Copie primeiro um URL.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>Este vídeo faz parte de uma playlist. Pretende transferir apenas este vídeo ou toda a playlist?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Transferir playlist</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Transferir vídeo</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>Foi ignorada %1 tarefa existente.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>Foram ignoradas %1 tarefas existentes.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>Tem a certeza de que pretende eliminar todas as tarefas da fila de transferências?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Ir para a página de origem</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>Tem a certeza de que pretende eliminar as tarefas de transferência selecionadas?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalhes...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>Nada a transferir</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Copie o endereço de uma página com música e clique em «Colar URL». Também pode largar ligações aqui.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Versões estáveis</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Compilações noturnas</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>As compilações noturnas acompanham as alterações dos sites em menos de um dia, com menos testes do que as versões estáveis.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>A partir de agora, as atualizações instalam as compilações noturnas do yt-dlp.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>A partir de agora, as atualizações instalam apenas versões estáveis.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Versões:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>O yt-dlp %1 continua em uso até sair uma versão estável mais recente. «%2» volta já às versões estáveis.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Instalar a versão estável %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motor de transferência</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>yt-dlp em uso:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Última publicada:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>Ambiente JavaScript:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, mais recente do que a que está em uso</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>a procurar...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versão desconhecida</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, mantida atualizada pelo Tunavo</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, definida por si: %2
As atualizações feitas aqui não a alteram.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, a do sistema: %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>nenhum encontrado: prima &quot;Atualizar&quot; para instalar o yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>nenhum encontrado. O maior site de vídeos precisa de um: instale o deno, o node (versão 22 ou posterior) ou o qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obter ambiente JavaScript</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, instalado pelo Tunavo (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Preteridos: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>nenhum aceite pelo yt-dlp:</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>Não foi possível adicionar os ficheiros:</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>O motor de transferência não indicou nenhum motivo.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Texto do erro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>O FFmpeg não está instalado: instale o pacote ffmpeg.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>O yt-dlp não está instalado: instale o pacote yt-dlp.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>O disco está cheio: liberte algum espaço e tente novamente.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>O disco está cheio: liberte algum espaço em %1 e tente novamente.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>Não é possível escrever na pasta de transferências: escolha outra nas Definições.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>Não é possível escrever em %1: permita a escrita ou escolha outra pasta nas Definições.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>Será tentado novamente depois de o motor de transferência ser atualizado.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>O site exige um navegador com sessão iniciada: ative os cookies nas Definições.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>O motor de transferência está desatualizado: atualize-o e tente novamente.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>O motor de transferência precisa de um ambiente JavaScript: obtenha um e tente novamente.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>Indisponível na sua região; um proxy (Definições) pode ajudar.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>O conteúdo é privado, foi removido ou está indisponível.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>O site recusou demasiados pedidos.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>A transferência deixou de avançar.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>A ligação foi interrompida.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>O site só disponibiliza este conteúdo a um navegador com sessão iniciada. Ative os cookies nas Definições e escolha o navegador em que tem sessão iniciada; depois, tente novamente.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>O site mudou e o motor de transferência (yt-dlp) deixou de o acompanhar. Atualize o motor de transferência; a transferência será depois tentada novamente.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>O motor de transferência precisa de um ambiente JavaScript para este site e não está instalado nenhum que aceite. Obtenha um na janela Motor de transferência e tente novamente.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>O conteúdo não está disponível na sua região. Não será tentado novamente de forma automática; um proxy noutra região (Definições) poderá alcançá-lo.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>O conteúdo é privado, foi removido ou está indisponível por outro motivo. Não será tentado novamente de forma automática.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>O site recusou porque chegaram demasiados pedidos deste computador. As transferências desse site aguardam algum tempo e são tentadas novamente; ativar os cookies nas Definições pode ajudar.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>Não será tentado novamente de forma automática.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>Já foi tentado várias vezes; tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>A transferência falhou. O erro abaixo pode indicar o motivo.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Ativar cookies...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Atualizar o motor de transferência</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Obter um ambiente JavaScript</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>Transferido: %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>Não foi possível transferir %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>Não foi possível converter %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n transferência falhou</numerusform>
            <numerusform>%n transferências falharam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n conversão falhou</numerusform>
            <numerusform>%n conversões falharam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n música transferida</numerusform>
            <numerusform>%n músicas transferidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n ficheiro convertido</numerusform>
            <numerusform>%n ficheiros convertidos</numerusform>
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
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Ir para as definições</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Selecionar formato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Aqui só podem ser largadas ligações para páginas web.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Aqui só podem ser largados ficheiros e pastas deste computador.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 encontrado, mas não é possível ler a versão</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 encontrado; o yt-dlp precisa da %3 ou posterior</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Motor de transferência...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Abrir pasta de transferências</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir pasta de registos</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Há tarefas em curso. Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>Não foi possível ler por completo uma lista de tarefas. As tarefas anteriores à parte danificada foram carregadas e o ficheiro danificado foi guardado como:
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
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Mostrar ficheiro</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Igual ao original</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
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
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>A adicionar ficheiros...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Confirmar a lista</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Numerar os nomes dos ficheiros.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Recentes primeiro</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Antigos primeiro</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Tenha paciência: quanto mais música tiver a playlist, mais longa será a espera.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>A análise falhou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>Dividir em %n faixa por capítulos</numerusform>
            <numerusform>Dividir em %n faixas por capítulos</numerusform>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversão</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>Número máximo de transferências em simultâneo:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>Transferência com um clique</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Letras:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Transferir as letras automaticamente</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Retomar automaticamente as tarefas por concluir ao iniciar</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Gravar etiquetas de intensidade sonora (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>As transferências e conversões são medidas e etiquetadas, para que os leitores possam reproduzir todas as músicas com o mesmo volume. O áudio não é alterado.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Guardar os ficheiros transferidos em:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>Número máximo de conversões em simultâneo:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Guardar os ficheiros convertidos em:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Ativar proxy</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Requer autenticação</translation>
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
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>Não há nenhum porta-chaves disponível: a palavra-passe é mantida até sair.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Ler os cookies do navegador:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>Os sites que pedem para iniciar sessão ou confirmar que não é um robô veem-no como no navegador onde tem a sessão iniciada.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>«Automático» usa o último navegador utilizado, também quando instalado como pacote Snap ou Flatpak.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Dividir em faixas por capítulos</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>Um álbum carregado como um único vídeo torna-se uma pasta com um ficheiro numerado por capítulo.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>Avisar quando as transferências e conversões terminarem em segundo plano</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Usar letras sincronizadas do LRCLIB quando a página não as tem</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Pede a letra ao lrclib.net pelo título, artista e duração da música. As letras sincronizadas são guardadas ao lado da música e o texto é colocado nas suas etiquetas. Requer «Transferir as letras automaticamente» no separador Transferência.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Remover as partes que não são música (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>Nos vídeos que o SponsorBlock conhece, as partes que os seus utilizadores marcaram como não musicais, como a conversa antes e depois da música, são cortadas do resultado.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>A converter...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>Não há nenhuma versão anterior para a qual voltar.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Demasiados pedidos</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>ligação perdida</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>A aguardar nova tentativa (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>A transferir ou a converter música</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Nada corresponde a «%1».</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Está disponível uma nova versão!</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Tem a versão mais recente.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>Não foi possível obter as informações de atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>A procurar atualizações...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versão: %1 | Tamanho: %2 | Data de lançamento: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>O documento da versão não indica nenhum número de versão válido.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>Falta à versão %1 um dos ficheiros %2, %3 e %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>A versão %1 aponta para um endereço que não é https: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>O novo yt-dlp não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>O novo yt-dlp indica a versão &quot;%1&quot; em vez de %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>O autoteste não conseguiu preparar a sua página.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>O autoteste não conseguiu escrever o ficheiro de parâmetros.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>O novo yt-dlp falhou no teste: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>nenhum título encontrado</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>Já está em curso outra atualização do yt-dlp.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>A procurar a versão mais recente do yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>A versão mais recente do yt-dlp é a %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>O yt-dlp %1 está atualizado.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>O yt-dlp %1 é ignorado: voltou atrás a partir dessa versão.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>A verificar o yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>Não foi possível ler a assinatura da versão: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>As somas de verificação da versão não têm nenhuma linha para %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Não é possível escrever em %1: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>A transferir o yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>O yt-dlp transferido não corresponde à soma de verificação publicada.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>A testar o yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>O yt-dlp %1 está instalado; a sua própria definição do yt-dlp continua a decidir qual é executado.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>O yt-dlp %1 está instalado e em uso.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>A versão mais recente do yt-dlp é desconhecida: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp não atualizado: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp não atualizado, a %1 continua em uso: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Aguarde até terminar a atualização do yt-dlp em curso.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>De volta ao yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>De volta ao yt-dlp do sistema (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>O yt-dlp %1 continua em uso: é mais recente do que a versão mais nova, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>O gpgv não está instalado, por isso a atualização não pode ser verificada (pacote Debian gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>A chave das versões %1 está em falta ou é ilegível.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>A versão não tem assinatura.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>Não foi possível escrever os ficheiros temporários para verificar a assinatura.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>A assinatura das somas de verificação da versão não é válida.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>Não foi possível iniciar o gpgv: %1</translation>
    </message>
</context>
</TS>
