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
    <name>FolderProblemPrompt</name>
    <message>
        <source>Go to setting</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tunavo is starting up.</source>
        <translation>Tunavo を起動しています。</translation>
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
</context>
</TS>
