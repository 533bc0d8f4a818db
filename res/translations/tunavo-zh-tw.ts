<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo 由 Brambleworks 為熱愛音樂的人打造。貼上網頁位址，Tunavo 即可依您選擇的格式與音質儲存其中的音樂，並寫入標籤，需要時附上歌詞；整個播放清單和專輯也沒問題。它還能把您自己的音訊和影片檔轉換成所需的音訊格式。</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>想了解更多，請造訪：</translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>感謝您使用 Tunavo 聆聽音樂。</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>複製偵錯資訊</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>發布伺服器停止傳送資料（%1 秒內無資料）：%2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>不是 https 位址：%1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>發布伺服器重新導向至非 https 位址：%1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 超過允許的 %2 MB。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>無法寫入下載內容：%1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>無法連線至發布伺服器：%1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>發布伺服器對 %2 回應 HTTP %1</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再詢問</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ConvertedPage</name>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>顯示檔案</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>確定要刪除所有項目嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已轉換</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>還沒有轉換完成的檔案</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>轉換完成的檔案會顯示在這裡。</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>下載失敗。請在 Chrome 或 Firefox 中播放該影片後再試一次。</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>轉換失敗。 </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>轉換失敗。</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>等待轉換...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>已停止，請重新開始。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>確定要刪除轉換佇列中的所有任務嗎？</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>確定要刪除選取的轉換任務嗎？</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>所有支援的檔案</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>影片檔案</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>沒有要轉換的檔案</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>使用上方的 + 按鈕新增音訊或影片檔案，或將檔案拖放到這裡。然後選擇格式並按下「全部轉換」。</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>開啟 Tunavo</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>同時刪除原始檔案。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno 正在安裝中。</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno 未為此電腦（%1）發布版本。</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>正在尋找最新的 Deno...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 已是最新版本。</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>已略過 Deno %1：您曾從該版本還原。</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>正在下載 Deno %1...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>無法讀取 %1 公布的總和檢查碼。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>下載的 Deno 與其公布的總和檢查碼不符。</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>正在解壓縮 Deno %1...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>正在試用 Deno %1...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 已安裝，並用作 JavaScript 執行環境。</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno 未安裝：%1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno 未更新，繼續使用 %1：%2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>請等待 Deno 安裝結束。</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>不再使用 Tunavo 安裝的 Deno，改用系統的執行環境。</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>已還原至 Deno %1。</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>發布資訊中沒有有效的版本號。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>版本 %1 缺少檔案 %2 或 %3。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>版本 %1 指向非 https 位址：%2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>無法啟動下載的 Deno：%1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>下載的 Deno 在 %1 秒內沒有回應。</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>下載的 Deno 回報的版本是「%1」，而不是 %2。</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>下載的 Deno 無法執行指令碼：它的回答是「%1」。</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>無法開啟下載的壓縮檔：%1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>下載的壓縮檔中沒有名為 %1 的程式。</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>下載的壓縮檔已損毀：%1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>壓縮檔中的程式大於 %1 MB。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>顯示檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n 首</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>等待解析...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>等待下載...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>下載失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>正在解析...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>請在設定中允許讀取 Cookie，然後用 Firefox/Chrome 開啟該網址。</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>顯示檔案</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>複製網址</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>前往來源頁面</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>確定要刪除所有項目嗎？</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>已選取 %1 個任務。要開啟前 %2 個任務的來源頁面嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>確定要刪除此項目嗎？</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>還沒有下載完成的歌曲</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>下載完成的歌曲會顯示在這裡，可以直接播放或在資料夾中顯示。</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>剪貼簿中沒有網址，請先複製網址。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>此影片屬於一個播放清單。要只下載此影片，還是下載整個播放清單？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>下載影片</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>已略過 %1 個已存在的任務。</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>已略過 %1 個已存在的任務。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>確定要刪除下載佇列中的所有任務嗎？</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>複製網址</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>前往來源頁面</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>確定要刪除選取的下載任務嗎？</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>詳細資訊...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>沒有正在下載的項目</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>複製含有音樂的網頁網址，然後按下「貼上網址」。也可以將連結拖放到這裡。</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>每夜建置版</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>每夜建置版會在一天內跟進網站的變化，但測試少於穩定版。</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>今後更新將安裝 yt-dlp 的每夜建置版。</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>今後更新只安裝穩定版。</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>在更新的穩定版發布之前，將繼續使用 yt-dlp %1。點選「%2」可立即回到穩定版。</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>安裝穩定版 %1</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Roll back</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>下載引擎</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>使用中的 yt-dlp：</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>最新發布版本：</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>JavaScript 執行環境：</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1，比使用中的版本新</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>正在尋找...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1，由 Tunavo 保持更新</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1，由您指定：%2
此處的更新不會變更它。</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1，系統內建：%2</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>找不到：請按「更新」安裝 yt-dlp</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>找不到。最大的影片網站需要它：請安裝 deno、node（22 或更新版本）或 qjs (QuickJS)。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>取得 JavaScript 執行環境</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2，由 Tunavo 安裝（%3）</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>未採用：%1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>沒有 yt-dlp 接受的執行環境：</translation>
    </message>
</context>
<context>
    <name>FailedfilenameDialog</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to add files:</source>
        <translation>以下檔案新增失敗：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>FailureDetailsDlg</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>下載引擎未提供原因。</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>錯誤訊息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>缺少 FFmpeg：請安裝 ffmpeg 套件。</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>缺少 yt-dlp：請安裝 yt-dlp 套件。</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>磁碟已滿：請釋放一些空間後重試。</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>磁碟已滿：請在 %1 上釋放一些空間後重試。</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>無法寫入下載資料夾：請在設定中選擇其他資料夾。</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>無法寫入 %1：請允許寫入，或在設定中選擇其他資料夾。</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>下載引擎更新後將自動重試。</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>該網站要求已登入的瀏覽器：請在設定中啟用 Cookie。</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>下載引擎已過時：請更新後重試。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>下載引擎需要 JavaScript 執行環境：請取得後重試。</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>在您所在的地區無法使用；使用代理伺服器（設定）可能會有幫助。</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>該媒體為私人、已被移除或無法使用。</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>該網站拒絕了過多的請求。</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>下載停滯不前。</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>連線已中斷。</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>該網站只向已登入的瀏覽器提供此媒體。請在設定中啟用 Cookie 並選擇您已登入的瀏覽器，然後重試。</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>該網站已變更，下載引擎（yt-dlp）已無法配合。請更新下載引擎，之後將重試下載。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>下載引擎需要 JavaScript 執行環境才能處理此網站，但未安裝它可接受的執行環境。請在「下載引擎」對話框中取得一個，然後重試。</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>該媒體在您所在的地區無法使用。不會自動重試；使用其他地區的代理伺服器（設定）可能可以存取。</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>該媒體為私人、已被移除或因其他原因無法使用。不會自動重試。</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>由於來自此電腦的請求過多，該網站拒絕了請求。來自該網站的下載會等待一段時間後重試；在設定中啟用 Cookie 可能會有幫助。</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>不會自動重試。</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>已自動重試數次；請稍後再試。</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>下載失敗。下面的錯誤訊息可能說明了原因。</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>啟用 Cookie...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>更新下載引擎</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>取得 JavaScript 執行環境</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>已下載 %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>已轉換 %1</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>無法下載 %1</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>無法轉換 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n 個下載失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n 個轉換失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>已下載 %n 首歌曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>已轉換 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What succeeded, then what failed: &quot;12 songs downloaded, 1 failed&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>還有 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>前往設定</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>選擇格式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Formatlabel</name>
    <message>
        <source>unknow</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>這裡只能拖放網頁連結。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>這裡只能拖放本機上的檔案和資料夾。</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>找到了 %1，但無法讀取其版本</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>找到 %1 %2；yt-dlp 需要 %3 或更新版本</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>下載引擎...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>開啟下載資料夾</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>開啟記錄檔資料夾</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>有任務正在進行，確定要結束嗎？</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>無法完整讀取任務清單。已載入損壞部分之前的任務，損壞的檔案已保留為：
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已轉換</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>刪除所選</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>顯示檔案</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音質：</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>正在新增檔案...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>確認清單</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>在檔名前加上序號。</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>由新到舊</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>由舊到新</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>請耐心等候，播放清單中的音樂越多，等待時間越長。</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>解析失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>依章節分割為 %n 首曲目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>PreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>最大同時下載任務數：</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>一鍵下載模式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音質：</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>歌詞：</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>自動下載歌詞</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>啟動時自動繼續未完成的任務</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>寫入響度標籤 (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>下載與轉換的檔案會被測量並加上標籤，讓播放器能以相同響度播放每首歌曲。音訊本身不會被更動。</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>下載檔案儲存至：</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>最大同時轉換任務數：</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>轉換檔案儲存至：</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>啟用代理</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>需要驗證</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>沒有可用的鑰匙圈：密碼只保留到您結束程式為止。</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>從瀏覽器讀取 Cookie：</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>要求登入或確認您不是機器人的網站，會把您視為已登入的瀏覽器。</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>「自動」會選用您最近使用的瀏覽器，Snap 或 Flatpak 套件安裝的也可以。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>依章節分割為曲目</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>以單一影片上傳的專輯會變成一個資料夾，每個章節一個帶編號的檔案。</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>在背景完成下載和轉換時發出通知</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>頁面沒有歌詞時使用 LRCLIB 的同步歌詞</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>依歌曲的標題、演出者與長度向 lrclib.net 查詢歌詞。同步歌詞會存放在歌曲旁邊，歌詞文字會寫入檔案標籤。需要在「下載」分頁中開啟「自動下載歌詞」。</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>移除非音樂部分 (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>對於 SponsorBlock 收錄的影片，會從結果中剪掉其使用者標記為非音樂的部分，例如歌曲前後的談話。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese(Simplified)</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在轉換...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>剩餘</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 - %3, %4</source>
        <translation>%1 / %2 - %3, %4</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>沒有可還原的舊版本。</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 請求過多</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>下載停滯</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>連線中斷</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>等待重試 (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>正在下載或轉換音樂</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>沒有符合「%1」的項目。</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>目前已是最新版本。</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>取得更新資訊失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>版本：%1 | 大小：%2 | 發佈日期：%3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>發布資訊中沒有有效的版本號。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>版本 %1 缺少 %2、%3 和 %4 中的某個檔案。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>版本 %1 指向非 https 位址：%2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>新的 yt-dlp 在 %1 秒內沒有回應。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>新的 yt-dlp 回報的版本為「%1」，而不是 %2。</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>自我測試無法準備測試頁面。</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>自我測試無法寫入參數檔案。</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>新的 yt-dlp 未通過測試執行：%1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>找不到標題</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>已有另一個 yt-dlp 更新正在進行。</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>正在尋找最新的 yt-dlp...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>最新的 yt-dlp 版本為 %1。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 已是最新版本。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>已略過 yt-dlp %1：您曾從該版本還原。</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>正在檢查 yt-dlp %1...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>無法讀取該版本的簽章：%1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>該版本的總和檢查碼中沒有 %1 的項目。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>正在下載 yt-dlp %1...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>下載的 yt-dlp 與其公布的總和檢查碼不符。</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>正在試用 yt-dlp %1...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 已安裝；實際執行哪個版本仍由您自己的 yt-dlp 設定決定。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 已安裝並在使用中。</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>無法確定最新的 yt-dlp：%1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp 未更新：%1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp 未更新，繼續使用 %1：%2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>請等待進行中的 yt-dlp 更新完成。</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>已還原至 yt-dlp %1。</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>已還原至系統內建的 yt-dlp（%1）。</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>繼續使用 yt-dlp %1：它比最新發布的版本 %2 更新。</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>未安裝 gpgv，無法驗證更新（Debian 套件 gpgv）。</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>發布金鑰 %1 遺失或無法讀取。</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>該版本沒有簽章。</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>無法寫入用於驗證簽章的暫存檔案。</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>該版本總和檢查碼的簽章無效。</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>無法啟動 gpgv：%1</translation>
    </message>
</context>
</TS>
