<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Tunavo is made by Brambleworks for people who love music. Paste the address of a page and Tunavo saves its music in the format and quality you choose, tagged and with its lyrics when you want them; whole playlists and albums included. It also turns your own audio and video files into the audio format you need.</source>
        <translation>Tunavo は音楽を愛する人のために Brambleworks が作りました。ページのアドレスを貼り付けるだけで、選んだ形式と音質で音楽を保存し、タグを付け、必要なら歌詞も添えます。プレイリストやアルバムもまるごと保存できます。手持ちの音声ファイルや動画ファイルを必要な音声形式に変換することもできます。</translation>
    </message>
    <message>
        <source>To learn more please visit: </source>
        <translation>詳しくはこちらをご覧ください: </translation>
    </message>
    <message>
        <source>Thank you for listening with Tunavo.</source>
        <translation>Tunavo をご利用いただきありがとうございます。</translation>
    </message>
    <message>
        <source>Copy debugging information</source>
        <translation>デバッグ情報をコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>CappedDownload</name>
    <message>
        <source>The release server stopped sending (no data for %1 seconds): %2</source>
        <translation>リリースサーバーからの送信が止まりました（%1 秒間データなし）: %2</translation>
    </message>
    <message>
        <source>Not an https address: %1</source>
        <translation>https のアドレスではありません: %1</translation>
    </message>
    <message>
        <source>The release server redirected to an address that is not https: %1</source>
        <translation>リリースサーバーが https ではないアドレスにリダイレクトしました: %1</translation>
    </message>
    <message>
        <source>%1 is larger than the allowed %2 MB.</source>
        <translation>%1 は許可されたサイズ（%2 MB）を超えています。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>Could not write the download: %1</source>
        <translation>ダウンロードしたデータを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Could not reach the release server: %1</source>
        <translation>リリースサーバーに接続できませんでした: %1</translation>
    </message>
    <message>
        <source>The release server answered HTTP %1 for %2</source>
        <translation>リリースサーバーが %2 に対して HTTP %1 を返しました</translation>
    </message>
</context>
<context>
    <name>CloseConfirmDlg</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後は確認しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>すべての項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>選択した項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>No converted files yet</source>
        <translation>変換済みのファイルはまだありません</translation>
    </message>
    <message>
        <source>Files you convert appear here when they are done.</source>
        <translation>変換が終わったファイルはここに表示されます。</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Failed to download. Play the video on your Chrome or Firefox and try again.</source>
        <translation>ダウンロードに失敗しました。Chrome または Firefox で動画を再生してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Convert failed. </source>
        <translation>変換に失敗しました。 </translation>
    </message>
    <message>
        <source>Convert failed..</source>
        <translation>変換に失敗しました。</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Waiting to convert...</source>
        <translation>変換待ち...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Termination status, please restart</source>
        <translation>停止しました。もう一度開始してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the converting queue?</source>
        <translation>変換キューのすべてのタスクを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>File does not exist.%1</source>
        <translation>ファイルが存在しません: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Are you sure to delete the converting tasks which you select?</source>
        <translation>選択した変換タスクを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>サポートされているすべてのファイル</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音声ファイル</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>No files to convert</source>
        <translation>変換するファイルがありません</translation>
    </message>
    <message>
        <source>Add audio or video files with the + button above, or drop them here. Then choose a format and press Convert All.</source>
        <translation>上の + ボタンで音声ファイルや動画ファイルを追加するか、ここにドロップしてください。次に形式を選んで「すべて変換」を押します。</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open Tunavo</source>
        <translation>Tunavo を開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDlg</name>
    <message>
        <source>Delete original file(s) as well.</source>
        <translation>元のファイルも削除する。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DenoInstaller</name>
    <message>
        <source>Deno is already being installed.</source>
        <translation>Deno は既にインストール中です。</translation>
    </message>
    <message>
        <source>Deno publishes no build for this machine (%1).</source>
        <translation>Deno はこのマシン（%1）向けのビルドを公開していません。</translation>
    </message>
    <message>
        <source>Looking for the newest Deno...</source>
        <translation>最新の Deno を探しています...</translation>
    </message>
    <message>
        <source>Deno %1 is up to date.</source>
        <translation>Deno %1 は最新です。</translation>
    </message>
    <message>
        <source>Deno %1 is left out: you returned from it.</source>
        <translation>Deno %1 はスキップします（このバージョンから戻したため）。</translation>
    </message>
    <message>
        <source>Downloading Deno %1...</source>
        <translation>Deno %1 をダウンロードしています...</translation>
    </message>
    <message>
        <source>The published checksum of %1 cannot be read.</source>
        <translation>%1 の公開チェックサムを読み取れません。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The downloaded Deno does not match its published checksum.</source>
        <translation>ダウンロードした Deno が公開されているチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Unpacking Deno %1...</source>
        <translation>Deno %1 を展開しています...</translation>
    </message>
    <message>
        <source>Trying Deno %1...</source>
        <translation>Deno %1 を試しています...</translation>
    </message>
    <message>
        <source>Deno %1 is installed and in use as the JavaScript runtime.</source>
        <translation>Deno %1 をインストールし、JavaScript ランタイムとして使用しています。</translation>
    </message>
    <message>
        <source>Deno not installed: %1</source>
        <translation>Deno はインストールされませんでした: %1</translation>
    </message>
    <message>
        <source>Deno not updated, %1 stays in use: %2</source>
        <translation>Deno は更新されませんでした。%1 を引き続き使用します: %2</translation>
    </message>
    <message>
        <source>Wait until Deno&apos;s installation ends.</source>
        <translation>Deno のインストールが終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Deno installed by Tunavo is no longer used; the system&apos;s runtimes are.</source>
        <translation>Tunavo がインストールした Deno は使用せず、システムのランタイムを使用します。</translation>
    </message>
    <message>
        <source>Back to Deno %1.</source>
        <translation>Deno %1 に戻しました。</translation>
    </message>
</context>
<context>
    <name>DenoRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>リリース情報に有効なバージョンがありません。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2 and %3.</source>
        <translation>リリース %1 にはファイル %2 と %3 のいずれかがありません。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>リリース %1 は https ではないアドレスを指しています: %2</translation>
    </message>
</context>
<context>
    <name>DenoSelfTest</name>
    <message>
        <source>The downloaded Deno could not be started: %1</source>
        <translation>ダウンロードした Deno を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The downloaded Deno did not answer within %1 seconds.</source>
        <translation>ダウンロードした Deno が %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The downloaded Deno reports version &quot;%1&quot; instead of %2.</source>
        <translation>ダウンロードした Deno のバージョンが %2 ではなく「%1」です。</translation>
    </message>
    <message>
        <source>The downloaded Deno does not run a script: it answered &quot;%1&quot;.</source>
        <translation>ダウンロードした Deno はスクリプトを実行できません。応答:「%1」</translation>
    </message>
</context>
<context>
    <name>DenoUnpacker</name>
    <message>
        <source>The downloaded archive cannot be opened: %1</source>
        <translation>ダウンロードしたアーカイブを開けません: %1</translation>
    </message>
    <message>
        <source>The downloaded archive holds no program named %1.</source>
        <translation>ダウンロードしたアーカイブに %1 という名前のプログラムがありません。</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged: %1</source>
        <translation>ダウンロードしたアーカイブが壊れています: %1</translation>
    </message>
    <message>
        <source>The program in the archive is larger than %1 MB.</source>
        <translation>アーカイブ内のプログラムが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>DoneTaskWidget</name>
    <message>
        <source>Show the File</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadTaskWidget</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Waiting for parsing...</source>
        <translation>解析待ち...</translation>
    </message>
    <message>
        <source>Waiting for downloading...</source>
        <translation>ダウンロード待ち...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Failed to download. Please try again later.</source>
        <translation>ダウンロードに失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>解析中...</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome.</source>
        <translation>設定で Cookie の読み取りを許可してから、Firefox/Chrome で URL を開いてください。</translation>
    </message>
</context>
<context>
    <name>DownloadedPage</name>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>元のページを開く</translation>
    </message>
    <message>
        <source>Are you sure to delete the items which you select?</source>
        <translation>選択した項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to delete all the items?</source>
        <translation>すべての項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>%1 tasks are selected. Open the source pages of the first %2 of them?</source>
        <translation>%1 件のタスクが選択されています。最初の %2 件の元のページを開きますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Are you sure to delete the item?</source>
        <translation>この項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>ダウンロード済みの曲はまだありません</translation>
    </message>
    <message>
        <source>Songs you download appear here when they are done, ready to play or to show in their folder.</source>
        <translation>ダウンロードが終わった曲はここに表示され、再生したりフォルダーで表示したりできます。</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>No URL in clipboard.Please copy URL first.</source>
        <translation>クリップボードに URL がありません。先に URL をコピーしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is part of the playlist. Do you want to download the clip only or download all playlist?</source>
        <translation>この動画はプレイリストの一部です。この動画だけをダウンロードしますか？それともプレイリスト全体をダウンロードしますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download clip</source>
        <translation>動画をダウンロード</translation>
    </message>
    <message>
        <source>%1 exists task has been skipped.</source>
        <translation>既存のタスク %1 件をスキップしました。</translation>
    </message>
    <message>
        <source>%1 exists tasks have been skipped.</source>
        <translation>既存のタスク %1 件をスキップしました。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all of the tasks from the downloading queue?</source>
        <translation>ダウンロードキューのすべてのタスクを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Go to Source Page</source>
        <translation>元のページを開く</translation>
    </message>
    <message>
        <source>Are you sure to delete the downloading tasks which you select?</source>
        <translation>選択したダウンロードタスクを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>Nothing is downloading</source>
        <translation>ダウンロード中の項目はありません</translation>
    </message>
    <message>
        <source>Copy the address of a page with music, then press Paste URL. You can also drop links here.</source>
        <translation>音楽のあるページのアドレスをコピーして、「URL を貼り付け」を押してください。リンクをここにドロップすることもできます。</translation>
    </message>
</context>
<context>
    <name>EngineChannelRow</name>
    <message>
        <source>Stable releases</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Nightly builds</source>
        <translation>ナイトリービルド</translation>
    </message>
    <message>
        <source>Nightly builds follow changes of the sites within a day, with less testing than stable releases.</source>
        <translation>ナイトリービルドはサイトの変更に1日以内で追従しますが、安定版ほどテストされていません。</translation>
    </message>
    <message>
        <source>From now on, updates install yt-dlp&apos;s nightly builds.</source>
        <translation>今後の更新では yt-dlp のナイトリービルドをインストールします。</translation>
    </message>
    <message>
        <source>From now on, updates install stable releases only.</source>
        <translation>今後の更新では安定版のみをインストールします。</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>リリース:</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use until a stable release newer than it comes out. &quot;%2&quot; returns to stable releases now.</source>
        <translation>より新しい安定版が出るまで yt-dlp %1 を使い続けます。「%2」で今すぐ安定版に戻せます。</translation>
    </message>
    <message>
        <source>Install stable %1</source>
        <translation>安定版 %1 をインストール</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>ダウンロードエンジン</translation>
    </message>
    <message>
        <source>yt-dlp in use:</source>
        <translation>使用中の yt-dlp:</translation>
    </message>
    <message>
        <source>Newest published:</source>
        <translation>最新の公開版:</translation>
    </message>
    <message>
        <source>JavaScript runtime:</source>
        <translation>JavaScript ランタイム:</translation>
    </message>
    <message>
        <source>%1, newer than the one in use</source>
        <translation>%1（使用中のものより新しい）</translation>
    </message>
    <message>
        <source>looking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message>
        <source>%1, kept up to date by Tunavo</source>
        <translation>%1（Tunavo が最新の状態に保ちます）</translation>
    </message>
    <message>
        <source>%1, set by you: %2
Updates here do not change it.</source>
        <translation>%1（ユーザー指定: %2）
ここで更新してもこの指定は変わりません。</translation>
    </message>
    <message>
        <source>%1, the system&apos;s: %2</source>
        <translation>%1（システムのもの: %2）</translation>
    </message>
    <message>
        <source>none found: press Update to install yt-dlp</source>
        <translation>見つかりません:「更新」を押して yt-dlp をインストールしてください</translation>
    </message>
    <message>
        <source>none found. The biggest video site needs one: install deno, node (version 22 or later) or qjs (QuickJS).</source>
        <translation>見つかりません。最大の動画サイトでは必要です: deno、node（バージョン 22 以降）または qjs (QuickJS) をインストールしてください。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>JavaScript ランタイムを入手</translation>
    </message>
    <message>
        <source>%1 %2, installed by Tunavo (%3)</source>
        <translation>%1 %2（Tunavo がインストール、%3）</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>不採用: %1</translation>
    </message>
    <message>
        <source>none that yt-dlp accepts:</source>
        <translation>yt-dlp が受け付けるものはありません:</translation>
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
        <translation>次のファイルを追加できませんでした:</translation>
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
        <translation>コピー</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>The download engine gave no reason.</source>
        <translation>ダウンロードエンジンは理由を示しませんでした。</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>エラーの内容</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>FFmpeg is missing: install the ffmpeg package.</source>
        <translation>FFmpeg がありません: ffmpeg パッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>yt-dlp is missing: install the yt-dlp package.</source>
        <translation>yt-dlp がありません: yt-dlp パッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>The disk is full: free some space, then retry.</source>
        <translation>ディスクがいっぱいです: 空き容量を確保してから再試行してください。</translation>
    </message>
    <message>
        <source>The disk is full: free some space on %1, then retry.</source>
        <translation>ディスクがいっぱいです: %1 の空き容量を確保してから再試行してください。</translation>
    </message>
    <message>
        <source>The download folder cannot be written: choose another in Preferences.</source>
        <translation>ダウンロードフォルダーに書き込めません: 設定で別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 cannot be written: allow it or choose another folder in Preferences.</source>
        <translation>%1 に書き込めません: 書き込みを許可するか、設定で別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>It is tried again once the download engine is updated.</source>
        <translation>ダウンロードエンジンの更新後に再試行されます。</translation>
    </message>
    <message>
        <source>The site asks for a signed-in browser: turn on cookies in Preferences.</source>
        <translation>このサイトはログイン済みのブラウザーを求めています: 設定で Cookie を有効にしてください。</translation>
    </message>
    <message>
        <source>The download engine is out of date: update it, then retry.</source>
        <translation>ダウンロードエンジンが古くなっています: 更新してから再試行してください。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime: get one, then retry.</source>
        <translation>ダウンロードエンジンには JavaScript ランタイムが必要です: 入手してから再試行してください。</translation>
    </message>
    <message>
        <source>Not available in your region; a proxy (Preferences) may help.</source>
        <translation>お住まいの地域では利用できません。プロキシ（設定）が役立つ場合があります。</translation>
    </message>
    <message>
        <source>The media is private, removed or unavailable.</source>
        <translation>このメディアは非公開、削除済み、または利用できません。</translation>
    </message>
    <message>
        <source>The site refused too many requests.</source>
        <translation>サイトがリクエストの多さを理由に拒否しました。</translation>
    </message>
    <message>
        <source>The download stopped moving.</source>
        <translation>ダウンロードが進まなくなりました。</translation>
    </message>
    <message>
        <source>The connection broke off.</source>
        <translation>接続が切断されました。</translation>
    </message>
    <message>
        <source>The site lets only a signed-in browser have this media. Turn on cookies in Preferences and choose the browser you are signed in with, then retry.</source>
        <translation>このサイトはログイン済みのブラウザーにのみこのメディアを提供します。設定で Cookie を有効にし、ログインしているブラウザーを選んでから再試行してください。</translation>
    </message>
    <message>
        <source>The site changed, and the download engine (yt-dlp) no longer follows it. Update the download engine; the download is then tried again.</source>
        <translation>サイトが変更され、ダウンロードエンジン（yt-dlp）が対応できなくなりました。ダウンロードエンジンを更新してください。その後ダウンロードが再試行されます。</translation>
    </message>
    <message>
        <source>The download engine needs a JavaScript runtime for this site, and none that it accepts is installed. Get one in the Download engine dialog, then retry.</source>
        <translation>このサイトにはダウンロードエンジンが JavaScript ランタイムを必要としますが、対応するものがインストールされていません。「ダウンロードエンジン」ダイアログで入手してから再試行してください。</translation>
    </message>
    <message>
        <source>The media is not available in your region. It is not tried again by itself; a proxy in another region (Preferences) may reach it.</source>
        <translation>このメディアはお住まいの地域では利用できません。自動では再試行されません。別の地域のプロキシ（設定）なら届く場合があります。</translation>
    </message>
    <message>
        <source>The media is private, removed or otherwise unavailable. It is not tried again by itself.</source>
        <translation>このメディアは非公開、削除済み、またはその他の理由で利用できません。自動では再試行されません。</translation>
    </message>
    <message>
        <source>The site refused because too many requests came from this computer. Downloads from it wait a while and are tried again; turning on cookies in Preferences may help.</source>
        <translation>このコンピューターからのリクエストが多すぎるため、サイトに拒否されました。このサイトからのダウンロードはしばらく待ってから再試行されます。設定で Cookie を有効にすると改善する場合があります。</translation>
    </message>
    <message>
        <source>It is not tried again by itself.</source>
        <translation>自動では再試行されません。</translation>
    </message>
    <message>
        <source>It was tried again a few times; retry later.</source>
        <translation>すでに何度か再試行しました。しばらくしてから再試行してください。</translation>
    </message>
    <message>
        <source>The download failed. The error below may tell why.</source>
        <translation>ダウンロードに失敗しました。下のエラーに原因が示されている場合があります。</translation>
    </message>
    <message>
        <source>Turn on cookies...</source>
        <translation>Cookie を有効にする...</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>ダウンロードエンジンを更新</translation>
    </message>
    <message>
        <source>Get JavaScript runtime</source>
        <translation>JavaScript ランタイムを入手</translation>
    </message>
</context>
<context>
    <name>FinishedWork</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 をダウンロードしました</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 を変換しました</translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation>%1 をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>%1 could not be converted</source>
        <translation>%1 を変換できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) failed</source>
        <translation>
            <numerusform>%n 件のダウンロードに失敗しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conversion(s) failed</source>
        <translation>
            <numerusform>%n 件の変換に失敗しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) downloaded</source>
        <translation>
            <numerusform>%n 曲をダウンロードしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What succeeded, then what failed: &quot;12 songs downloaded, 1 failed&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 件失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
</context>
<context>
    <name>FormatMusic</name>
    <message>
        <source>Select Format</source>
        <translation>形式の選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>IncomingWork</name>
    <message>
        <source>Only links to web pages can be dropped here.</source>
        <translation>ここにドロップできるのはウェブページへのリンクだけです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be dropped here.</source>
        <translation>ここにドロップできるのはこのコンピューター上のファイルとフォルダーだけです。</translation>
    </message>
</context>
<context>
    <name>JsRuntime</name>
    <message>
        <source>%1 found, but its version could not be read</source>
        <translation>%1 が見つかりましたが、バージョンを読み取れません</translation>
    </message>
    <message>
        <source>%1 %2 found; yt-dlp needs %3 or later</source>
        <translation>%1 %2 が見つかりました。yt-dlp には %3 以降が必要です</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Download engine...</source>
        <translation>ダウンロードエンジン...</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Downloaded Folder</source>
        <translation>ダウンロードフォルダーを開く</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Some tasks are in progress, are you sure you want to quit?</source>
        <translation>実行中のタスクがあります。終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>A task list could not be read completely. The tasks before the damaged part were loaded, and the damaged file was kept as:
%1</source>
        <translation>タスクリストを完全には読み込めませんでした。破損した部分より前のタスクは読み込まれ、破損したファイルは次の名前で保存されました:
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
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Delete Selected </source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Show the File</source>
        <translation>ファイルを表示</translation>
    </message>
</context>
<context>
    <name>MediaSniffOperator</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音質:</translation>
    </message>
</context>
<context>
    <name>PerfilesDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>ファイルを追加中...</translation>
    </message>
</context>
<context>
    <name>PlaylistConfirmDlg</name>
    <message>
        <source>Confirm the list</source>
        <translation>リストの確認</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Add numerical order to the file name.</source>
        <translation>ファイル名に番号を付ける。</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please be patient, the more music in your playlist,the longer you will wait.</source>
        <translation>しばらくお待ちください。プレイリストの曲が多いほど時間がかかります。</translation>
    </message>
    <message>
        <source>Analysis failed. Please try again later.</source>
        <translation>解析に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message numerus="yes">
        <source>Split into %n tracks by chapters</source>
        <translation>
            <numerusform>チャプターごとに %n 曲に分割</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntryModel</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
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
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>The maximum number of downloading tasks:</source>
        <translation>同時ダウンロード数の上限:</translation>
    </message>
    <message>
        <source>1-Click Download Mode</source>
        <translation>ワンクリックダウンロード</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音質:</translation>
    </message>
    <message>
        <source>Lyric:</source>
        <translation>歌詞:</translation>
    </message>
    <message>
        <source>Auto download lyric</source>
        <translation>歌詞を自動でダウンロード</translation>
    </message>
    <message>
        <source>Auto resume unfinished tasks on startup</source>
        <translation>起動時に未完了のタスクを自動で再開</translation>
    </message>
    <message>
        <source>Write loudness tags (ReplayGain)</source>
        <translation>ラウドネスタグを書き込む (ReplayGain)</translation>
    </message>
    <message>
        <source>Downloads and conversions are measured and tagged, so that players can play every song at the same loudness. The audio is not changed.</source>
        <translation>ダウンロードと変換の結果を測定してタグを付けるので、プレーヤーはすべての曲を同じ音量で再生できます。音声そのものは変更されません。</translation>
    </message>
    <message>
        <source>Save downloaded files to:</source>
        <translation>ダウンロードしたファイルの保存先:</translation>
    </message>
    <message>
        <source>The maximum number of converting tasks:</source>
        <translation>同時変換数の上限:</translation>
    </message>
    <message>
        <source>Save converted files to:</source>
        <translation>変換したファイルの保存先:</translation>
    </message>
    <message>
        <source>Eable proxy</source>
        <translation>プロキシを使用</translation>
    </message>
    <message>
        <source>Authorization required</source>
        <translation>認証が必要</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP プロキシ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept until you quit.</source>
        <translation>キーリングを利用できません: パスワードは終了するまで保持されます。</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Read cookies from the browser:</source>
        <translation>ブラウザーの Cookie を読み取る:</translation>
    </message>
    <message>
        <source>Sites that ask you to sign in or to confirm that you are not a bot see you as the browser where you are signed in.</source>
        <translation>サインインやボットでないことの確認を求めるサイトに、サインイン済みのブラウザーと同じ利用者として扱われます。</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Automatic takes the browser you used last, also when it comes as a Snap or Flatpak package.</source>
        <translation>「自動」は最後に使ったブラウザーを選びます。Snap や Flatpak のパッケージでも構いません。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Split into tracks by chapters</source>
        <translation>チャプターごとに曲に分割</translation>
    </message>
    <message>
        <source>An album uploaded as one video becomes a folder with one numbered file per chapter.</source>
        <translation>1本の動画としてアップロードされたアルバムを、チャプターごとに番号付きファイルを1つずつ含むフォルダーにします。</translation>
    </message>
    <message>
        <source>Notify me when downloads and conversions finish in the background</source>
        <translation>バックグラウンドでダウンロードや変換が終わったときに通知する</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Use synced lyrics from LRCLIB when the page has none</source>
        <translation>ページに歌詞がないときは LRCLIB の同期歌詞を使う</translation>
    </message>
    <message>
        <source>Asks lrclib.net for the lyrics by the song&apos;s title, artist and length. Synced lyrics are saved beside the song and the words are put into its tags. Needs &quot;Auto download lyric&quot; on the Download tab.</source>
        <translation>曲名・アーティスト・長さで lrclib.net に歌詞を問い合わせます。同期歌詞は曲の横に保存され、歌詞はファイルのタグにも書き込まれます。「ダウンロード」タブの「歌詞を自動でダウンロード」がオンのときに使えます。</translation>
    </message>
    <message>
        <source>Remove non-music parts (SponsorBlock)</source>
        <translation>音楽以外の部分を取り除く (SponsorBlock)</translation>
    </message>
    <message>
        <source>For videos that SponsorBlock knows, the parts its users marked as not music, such as talk before and after the song, are cut out of the result.</source>
        <translation>SponsorBlock が扱う動画では、曲の前後のトークなど、利用者が音楽ではないと印を付けた部分を結果から切り取ります。</translation>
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
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>Chinese(Traditional)</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>残り</translation>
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
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>There is no previous version to return to.</source>
        <translation>戻せる以前のバージョンがありません。</translation>
    </message>
    <message>
        <source>429 Too Many Requests</source>
        <translation>429 リクエスト過多</translation>
    </message>
    <message>
        <source>stalled</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>Waiting to retry (%1) - %2</source>
        <translation>再試行を待機中 (%1) - %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Downloading or converting music</source>
        <translation>音楽をダウンロードまたは変換しています</translation>
    </message>
</context>
<context>
    <name>SniffMgr</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>No results</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Nothing here matches &quot;%1&quot;.</source>
        <translation>「%1」に一致する項目はありません。</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Upgrade</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Tunavo</source>
        <translation>Tunavo</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>新しいバージョンがあります！</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please retry later.</source>
        <translation>更新情報を取得できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>バージョン: %1 | サイズ: %2 | リリース日: %3</translation>
    </message>
</context>
<context>
    <name>YtDlpRelease</name>
    <message>
        <source>The release document names no valid version.</source>
        <translation>リリース情報に有効なバージョンがありません。</translation>
    </message>
    <message>
        <source>Release %1 lacks one of the files %2, %3 and %4.</source>
        <translation>リリース %1 には %2、%3、%4 のいずれかのファイルがありません。</translation>
    </message>
    <message>
        <source>Release %1 points to an address that is not https: %2</source>
        <translation>リリース %1 は https ではないアドレスを指しています: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpSelfTest</name>
    <message>
        <source>The new yt-dlp did not answer within %1 seconds.</source>
        <translation>新しい yt-dlp が %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>The new yt-dlp reports version &quot;%1&quot; instead of %2.</source>
        <translation>新しい yt-dlp のバージョンが %2 ではなく「%1」と表示されました。</translation>
    </message>
    <message>
        <source>The self-test could not prepare its page.</source>
        <translation>セルフテスト用のページを準備できませんでした。</translation>
    </message>
    <message>
        <source>The self-test could not write its parameter file.</source>
        <translation>セルフテスト用のパラメーターファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The new yt-dlp failed its test run: %1</source>
        <translation>新しい yt-dlp がテスト実行に失敗しました: %1</translation>
    </message>
    <message>
        <source>no title found</source>
        <translation>タイトルが見つかりません</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>Another yt-dlp update is already running.</source>
        <translation>別の yt-dlp の更新が既に実行中です。</translation>
    </message>
    <message>
        <source>Looking for the newest yt-dlp...</source>
        <translation>最新の yt-dlp を確認しています...</translation>
    </message>
    <message>
        <source>The newest yt-dlp is %1.</source>
        <translation>最新の yt-dlp は %1 です。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is up to date.</source>
        <translation>yt-dlp %1 は最新です。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is left out: you returned from it.</source>
        <translation>yt-dlp %1 はスキップします（このバージョンから戻したため）。</translation>
    </message>
    <message>
        <source>Checking yt-dlp %1...</source>
        <translation>yt-dlp %1 を検証しています...</translation>
    </message>
    <message>
        <source>The release&apos;s signature could not be read: %1</source>
        <translation>リリースの署名を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The release&apos;s checksums have no line for %1.</source>
        <translation>リリースのチェックサムに %1 の行がありません。</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>yt-dlp %1 をダウンロードしています...</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp does not match its published checksum.</source>
        <translation>ダウンロードした yt-dlp が公開されているチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>Trying yt-dlp %1...</source>
        <translation>yt-dlp %1 を試しています...</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed; your own yt-dlp setting still decides which one runs.</source>
        <translation>yt-dlp %1 をインストールしました。どの yt-dlp を実行するかは、引き続きご自身の yt-dlp 設定で決まります。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed and in use.</source>
        <translation>yt-dlp %1 をインストールし、使用しています。</translation>
    </message>
    <message>
        <source>The newest yt-dlp is not known: %1</source>
        <translation>最新の yt-dlp を特定できません: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated: %1</source>
        <translation>yt-dlp は更新されませんでした: %1</translation>
    </message>
    <message>
        <source>yt-dlp not updated, %1 stays in use: %2</source>
        <translation>yt-dlp は更新されませんでした。%1 を引き続き使用します: %2</translation>
    </message>
    <message>
        <source>Wait until the running yt-dlp update ends.</source>
        <translation>実行中の yt-dlp の更新が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Back to yt-dlp %1.</source>
        <translation>yt-dlp %1 に戻しました。</translation>
    </message>
    <message>
        <source>Back to the system&apos;s yt-dlp (%1).</source>
        <translation>システムの yt-dlp (%1) に戻しました。</translation>
    </message>
    <message>
        <source>yt-dlp %1 stays in use: it is newer than the newest release, %2.</source>
        <translation>yt-dlp %1 を使い続けます: 最新のリリース %2 より新しいためです。</translation>
    </message>
</context>
<context>
    <name>YtDlpVerifier</name>
    <message>
        <source>gpgv is not installed, so the update cannot be verified (Debian package gpgv).</source>
        <translation>gpgv がインストールされていないため、更新を検証できません（Debian パッケージ gpgv）。</translation>
    </message>
    <message>
        <source>The release key %1 is missing or unreadable.</source>
        <translation>リリースキー %1 が見つからないか、読み取れません。</translation>
    </message>
    <message>
        <source>The release has no signature.</source>
        <translation>リリースに署名がありません。</translation>
    </message>
    <message>
        <source>Could not write temporary files to check the signature.</source>
        <translation>署名を確認するための一時ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The signature of the release&apos;s checksums is not valid.</source>
        <translation>リリースのチェックサムの署名が無効です。</translation>
    </message>
    <message>
        <source>gpgv could not be started: %1</source>
        <translation>gpgv を起動できませんでした: %1</translation>
    </message>
</context>
</TS>
