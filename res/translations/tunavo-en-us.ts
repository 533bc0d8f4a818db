<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>About</translation>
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
        <translation>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>To learn more, please visit: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Thank you for listening with Tunavo.</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>Copy debugging information</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>The release server stopped sending (no data for %1 seconds): %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>Not an https address: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>The release server redirected to an address that is not https: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 is larger than the allowed %2 MB.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>Could not write the download: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>Could not reach the release server: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>The release server answered HTTP %1 for %2</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Don&apos;t ask me again</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>File does not exist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Show the File</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Are you sure you want to delete all the items?</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Are you sure you want to delete the selected items?</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converted</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>No converted files yet</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>Files you convert appear here when they are done.</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>Failed to download. Play the video in Chrome or Firefox and try again.</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>Conversion failed. </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>Conversion failed.</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>Waiting to convert...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>Stopped. Please start again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>File does not exist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>Are you sure you want to delete all of the tasks from the converting queue?</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>File does not exist: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>Are you sure you want to delete the selected converting tasks?</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>All Supported Files</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video Files</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audio Files</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>No files to convert</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Open Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>Delete original file(s) as well.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno is already being installed.</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno publishes no build for this machine (%1).</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>Looking for the newest Deno...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 is up to date.</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Deno %1 is left out: you returned from it.</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Downloading Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>The published checksum of %1 cannot be read.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>The downloaded Deno does not match its published checksum.</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Cannot write to %1.</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Unpacking Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Trying Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 is installed and in use as the JavaScript runtime.</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno not installed: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno not updated, %1 stays in use: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Wait until Deno&apos;s installation ends.</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>Back to Deno %1.</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>The release document names no valid version.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>Release %1 lacks one of the files %2 and %3.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>Release %1 points to an address that is not https: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>The downloaded Deno could not be started: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>The downloaded Deno did not answer within %1 seconds.</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>The downloaded Deno reports version &quot;%1&quot; instead of %2.</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>The downloaded archive cannot be opened: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>The downloaded archive holds no program named %1.</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>The downloaded archive is damaged: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>The program in the archive is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>Show the File</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n track</numerusform>
            <numerusform>%n tracks</numerusform>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>Waiting for parsing...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>Waiting to download...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>Failed to download. Please try again later.</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyzing...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>Allow reading cookies in the Preferences, then open the URL with Firefox/Chrome.</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Show the File</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copy URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Go to Source Page</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>Are you sure you want to delete the selected items?</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>Are you sure you want to delete all the items?</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>%1 tasks are selected. Open the source pages of the first %2 of them?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>File does not exist.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>Are you sure you want to delete this item?</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>No downloads yet</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>Songs you download appear here when they are done, ready to play or to show in their folder.</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>No URL in the clipboard. Please copy a URL first.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>This video is part of a playlist. Do you want to download only this clip or the whole playlist?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>Download playlist</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>Download clip</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>%1 existing task has been skipped.</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>%1 existing tasks have been skipped.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>Are you sure you want to delete all of the tasks from the downloading queue?</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copy URL</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>Go to Source Page</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>Are you sure you want to delete the selected downloading tasks?</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>Nothing is downloading</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>Copy the address of a page with music, then press Paste URL. You can also drop links here.</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>Stable releases</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>Nightly builds</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>From now on, updates install yt-dlp&apos;s nightly builds.</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>From now on, updates install stable releases only.</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Releases:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>Install stable %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>Roll back</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Download engine</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>yt-dlp in use:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>Newest published:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>JavaScript runtime:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1, newer than the one in use</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>looking...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version unknown</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1, kept up to date by Tunavo</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1, set by you: %2
Updates here do not change it.</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1, the system&apos;s: %2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>none found: press Update to install yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Get JavaScript runtime</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2, installed by Tunavo (%3)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Passed over: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>none that yt-dlp accepts:</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>Failed to add files:</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>The download engine gave no reason.</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Error text</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>FFmpeg is missing: install the ffmpeg package.</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>yt-dlp is missing: install the yt-dlp package.</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>The disk is full: free some space, then retry.</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>The disk is full: free some space on %1, then retry.</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>The download folder cannot be written: choose another in Preferences.</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>%1 cannot be written: allow it or choose another folder in Preferences.</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>It is tried again once the download engine is updated.</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>The site asks for a signed-in browser: turn on cookies in Preferences.</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>The download engine is out of date: update it, then retry.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>The download engine needs a JavaScript runtime: get one, then retry.</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>Not available in your region; a proxy (Preferences) may help.</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>The media is private, removed or unavailable.</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>The site refused too many requests.</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>The download stopped moving.</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>The connection broke off.</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>The media is private, removed or otherwise unavailable. It is not tried again by itself.</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>It is not tried again by itself.</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>It was tried again a few times; retry later.</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>The download failed. The error below may tell why.</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Turn on cookies...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Update download engine</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>Get JavaScript runtime</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 downloaded</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 converted</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>%1 could not be downloaded</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>%1 could not be converted</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n download failed</numerusform>
            <numerusform>%n downloads failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n conversion failed</numerusform>
            <numerusform>%n conversions failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n song downloaded</numerusform>
            <numerusform>%n songs downloaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n file converted</numerusform>
            <numerusform>%n files converted</numerusform>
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
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>Go to Preferences</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>Select Format</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>Only links to web pages can be dropped here.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>Only files and folders on this computer can be dropped here.</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 found, but its version could not be read</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 found; yt-dlp needs %3 or later</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>Download engine...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>Open Downloaded Folder</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Open Log Folder</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>Some tasks are in progress. Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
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
        <translation>Convert</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converted</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Paste URL</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convert All</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>Show the File</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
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
        <translation>Same as source</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Adding files...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>Confirm the list</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>Add numerical order to the file name.</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Oldest first</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>Please be patient: the more music in your playlist, the longer the wait.</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>Analysis failed. Please try again later.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>Split into %n track by chapters</numerusform>
            <numerusform>Split into %n tracks by chapters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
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
        <translation>Convert</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>The maximum number of downloading tasks:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>1-Click Download Mode</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>Lyrics:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>Auto download lyrics</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>Auto resume unfinished tasks on startup</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>Write loudness tags (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>Save downloaded files to:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>The maximum number of converting tasks:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>Save converted files to:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>Enable proxy</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>Authorization required</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP Proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>No keyring is available: the password is kept until you quit.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>Read cookies from the browser:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>Split into tracks by chapters</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>An album uploaded as one video becomes a folder with one numbered file per chapter.</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>Notify me when downloads and conversions finish in the background</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>Use synced lyrics from LRCLIB when the page has none</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyrics&quot; on the Download tab.</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>Remove non-music parts (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>Chinese(Simplified)</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>Chinese(Traditional)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>remaining</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 of %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>There is no previous version to return to.</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 Too Many Requests</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>stalled</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connection lost</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>Waiting to retry (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>Downloading or converting music</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>Nothing here matches &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Upgrade Now</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Remind Me Later</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>A new version is available!</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Current version is up to date.</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>Could not get the update information. Please try again later.</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Version: %1 | Size: %2 | Release Date: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>The release document names no valid version.</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>Release %1 lacks one of the files %2, %3 and %4.</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>Release %1 points to an address that is not https: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>The new yt-dlp did not answer within %1 seconds.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 could not be started: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>The new yt-dlp reports version &quot;%1&quot; instead of %2.</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>The self-test could not prepare its page.</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>The self-test could not write its parameter file.</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>The new yt-dlp failed its test run: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>no title found</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>Another yt-dlp update is already running.</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>Looking for the newest yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>The newest yt-dlp is %1.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 is up to date.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>yt-dlp %1 is left out: you returned from it.</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>Checking yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>The release&apos;s signature could not be read: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>The release&apos;s checksums have no line for %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Downloading yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>The downloaded yt-dlp does not match its published checksum.</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>Trying yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 is installed and in use.</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>The newest yt-dlp is not known: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp not updated: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp not updated, %1 stays in use: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>Wait until the running yt-dlp update ends.</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>Back to yt-dlp %1.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>Back to the system&apos;s yt-dlp (%1).</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 stays in use: it is newer than the newest release, %2.</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>The release key %1 is missing or unreadable.</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>The release has no signature.</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>Could not write temporary files to check the signature.</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>The signature of the release&apos;s checksums is not valid.</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>gpgv could not be started: %1</translation>
    </message>
</context>
</TS>
